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
# shellcheck source=packaging/qt-source.sh
. "$here/../qt-source.sh"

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
compiler=x86_64-w64-mingw32-g++-posix

build_key() {
    {
        qt_source_version
        "$compiler" --version | head -n 1
        printf '%s\n' "${qt_options[@]}" "${cmake_options[@]}"
        cat "$here"/mingw.toolchain.cmake "$here"/qt-patches/*.patch
    } | sha256sum | cut -c1-12
}

prefix=$(qt_folder mingw "$(build_key)")
qt_stop_if_ready "$prefix" "${1:-}"
qt_fetch_source mingw Windows "$here/qt-patches"

# The toolchain file stays in the cache beside Qt, whose own toolchain file names it.
rm -rf "$prefix"
mkdir -p "$prefix"
cp "$here/mingw.toolchain.cmake" "$prefix/"
qt_build Windows "${qt_options[@]}" \
    -- -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw.toolchain.cmake" "${cmake_options[@]}"
