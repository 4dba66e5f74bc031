#!/usr/bin/env bash
# Builds Qt for Windows x64 (qtbase: Core, Gui, Widgets, PrintSupport, Test) from Debian's own
# source package with Debian's mingw-w64, applying the patches beside this script, once per
# machine. The result goes into a folder of the cache named by what it was built from: the
# source package's version, the compiler's version and a hash of the patches, the toolchain and
# the options below. A folder that is there already is used as it is; it must stay where it was
# built, since Qt's CMake files name it.
#
#   build-qt.sh           print the folder of the Qt build (building it first if need be)
#   build-qt.sh --print   print the folder it would use, without building
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# No OpenGL: INPUT_opengl=no, since switching the feature off alone leaves dynamic GL on and the
# platform plugin does not compile. Direct2D stays, since Qt Gui builds its DirectWrite font
# engine only with it, and printing needs that engine. The third-party libraries are Qt's own,
# built into its DLLs, so that the program's folder needs nothing else.
qt_options=(
    -xplatform win32-g++ -release -shared -opensource -confirm-license
    -nomake examples -nomake tests -no-warnings-are-errors
    -qt-zlib -qt-pcre -qt-harfbuzz -qt-freetype -qt-libpng -qt-libjpeg
    -no-icu -no-zstd -no-feature-direct2d1_1
    -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-dbus -no-feature-xml
)
cmake_options=(-DINPUT_opengl=no)
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
cache=${XDG_CACHE_HOME:-$HOME/.cache}/zalvino
compiler=x86_64-w64-mingw32-g++-posix

# apt with a deb-src line for each of the system's Debian sources, through options of its own:
# the system's sources and lists stay as they are.
apt_with_sources() {
    local dir=$work/apt
    if [[ ! -d $dir ]]; then
        mkdir -p "$dir/parts" "$dir/lists/partial"
        : >"$dir/sources.list"
        if [[ -f /etc/apt/sources.list ]]; then
            sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$dir/sources.list"
        fi
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -e $f ]] || continue
            sed 's/^Types:.*/Types: deb-src/' "$f" >"$dir/parts/$(basename "$f")"
        done
        for f in /etc/apt/sources.list.d/*.list; do
            [[ -e $f ]] || continue
            sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$dir/sources.list"
        done
    fi
    apt-get -o Dir::Etc::sourcelist="$dir/sources.list" -o Dir::Etc::sourceparts="$dir/parts" \
        -o Dir::State::Lists="$dir/lists" -o APT::Sandbox::User="$(id -un)" "$@"
}

source_version() {
    dpkg-query -W -f='${Source:Version}' qt6-base-dev 2>/dev/null || true
}

build_key() {
    {
        source_version
        "$compiler" --version | head -n 1
        printf '%s\n' "${qt_options[@]}" "${cmake_options[@]}"
        cat "$here"/mingw.toolchain.cmake "$here"/qt-patches/*.patch
    } | sha256sum | cut -c1-12
}

qt_folder() {
    local version
    version=$(source_version)
    echo "$cache/qt-${version%%[-+]*}-mingw-$(build_key)"
}

prefix=$(qt_folder)
if [[ "${1:-}" == --print ]]; then
    echo "$prefix"
    exit 0
fi
if [[ -f $prefix/built ]]; then
    echo "$prefix"
    exit 0
fi

version=$(source_version)
work=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-qt-mingw.XXXXXX")
trap 'rm -rf "$work"' EXIT
started=$SECONDS
echo "build-qt: building Qt $version for Windows into $prefix (once per machine)" >&2

cd "$work"
apt_with_sources update -qq >&2
# The source of the same version as the host's Qt, whose tools (moc, rcc, uic) the build uses;
# Debian's own patches, its security fixes among them, are applied as it is unpacked.
apt_with_sources source -qq "qt6-base=$version" >&2
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
for patch in "$here"/qt-patches/*.patch; do
    patch -d "$src" -p1 --forward --quiet <"$patch" >&2
done

# The toolchain file stays in the cache beside Qt, whose own toolchain file names it.
rm -rf "$prefix"
mkdir -p "$prefix"
cp "$here/mingw.toolchain.cmake" "$prefix/"
export QT_HOST_PATH=/usr QT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

mkdir "$work/build"
cd "$work/build"
"$src/configure" "${qt_options[@]}" -prefix "$prefix" -qt-host-path /usr \
    -- -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_PATH_CMAKE_DIR" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw.toolchain.cmake" "${cmake_options[@]}" \
    >"$work/configure.log" 2>&1 ||
    {
        tail -n 40 "$work/configure.log" >&2
        exit 1
    }
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1 || {
    grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    exit 1
}
cmake --install . >/dev/null
# The folder counts as built only once everything is installed in it.
echo "Qt $version for Windows, built in $((SECONDS - started)) s" >"$prefix/built"
echo "build-qt: Qt built in $((SECONDS - started)) s" >&2
echo "$prefix"
