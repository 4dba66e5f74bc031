# shellcheck shell=bash disable=SC2154 # prefix is the sourcing script's
# Sourced by each target's build-qt.sh: what building Qt from Debian's own source package takes
# whatever the target. The source is of the same version as the host's Qt, whose tools (moc,
# rcc, uic) the build uses; each target's patches are applied to it, and the result is
# installed into a folder of the cache that is named by what it was built from.
#
# The sourcing script sets prefix to its folder (qt_folder), stops with qt_stop_if_ready when
# there is nothing to build, and otherwise calls qt_fetch_source, prepares what its target needs
# in $prefix and ends with qt_build.

qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/zalvino
qt_jobs=$(($(nproc) < 8 ? $(nproc) : 8))

qt_source_version() {
    dpkg-query -W -f='${Source:Version}' qt6-base-dev 2>/dev/null || true
}

# qt_folder TARGET KEY: the cache's folder for Qt built for TARGET (wasm, mingw) from the host's
# Qt version, KEY being the target's hash of everything else the build depends on.
qt_folder() {
    local version
    version=$(qt_source_version)
    echo "$qt_cache/qt-${version%%[-+]*}-$1-$2"
}

# qt_stop_if_ready PREFIX ARGUMENT: prints the folder and ends the script when the argument is
# --print or when the folder is built already.
qt_stop_if_ready() {
    if [[ "$2" == --print || -f $1/built ]]; then
        echo "$1"
        exit 0
    fi
}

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

# qt_fetch_source TARGET NAME PATCHES: unpacks Qt's source into a work folder that goes when the
# script ends, and applies the patches in the folder PATCHES. Sets version, work and src.
# Debian's own patches, its security fixes among them, are applied as apt unpacks the source.
qt_fetch_source() {
    version=$(qt_source_version)
    work=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-qt-$1.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    qt_started=$SECONDS
    echo "build-qt: building Qt $version for $2 into $prefix (once per machine)" >&2

    cd "$work" || exit
    apt_with_sources update -qq >&2
    apt_with_sources source -qq "qt6-base=$version" >&2
    src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    local patch
    for patch in "$3"/*.patch; do
        patch -d "$src" -p1 --forward --quiet <"$patch" >&2
    done
}

# qt_build NAME OPTION... [-- CMAKE_OPTION...]: configures the source with the options, builds
# it and installs it into $prefix, whose mark "built" is written last; prints the folder.
qt_build() {
    local name=$1 options=()
    shift
    while (($# > 0)) && [[ $1 != -- ]]; do
        options+=("$1")
        shift
    done
    if (($# > 0)); then
        shift
    fi
    QT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
    export QT_HOST_PATH=/usr QT_HOST_PATH_CMAKE_DIR

    mkdir "$work/build"
    cd "$work/build" || exit
    "$src/configure" "${options[@]}" -prefix "$prefix" -qt-host-path /usr \
        -- -DQT_HOST_PATH_CMAKE_DIR="$QT_HOST_PATH_CMAKE_DIR" "$@" >"$work/configure.log" 2>&1 ||
        {
            tail -n 40 "$work/configure.log" >&2
            exit 1
        }
    cmake --build . --parallel "$qt_jobs" >"$work/build.log" 2>&1 || {
        grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
        exit 1
    }
    cmake --install . >/dev/null
    echo "Qt $version for $name, built in $((SECONDS - qt_started)) s" >"$prefix/built"
    echo "build-qt: Qt built in $((SECONDS - qt_started)) s" >&2
    echo "$prefix"
}
