#!/usr/bin/env bash
# Builds Qt for WebAssembly (qtbase: Core, Gui, Widgets, PrintSupport) from Debian's own source
# package with Debian's emscripten, applying the patches beside this script, once per machine.
# The result goes into a folder of the cache named by what it was built from: the source
# package's version, the emscripten version and a hash of the patches and the options below. A
# folder that is there already is used as it is.
#
#   build-qt.sh           print the folder of the Qt build (building it first if need be)
#   build-qt.sh --print   print the folder it would use, without building
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=packaging/qt-source.sh
. "$here/../qt-source.sh"

# Modules the program does not use are left out; OpenGL stays, since without it the wasm
# platform has no backing store and nothing draws.
qt_options=(
    -platform wasm-emscripten -release -static -opensource -confirm-license
    -nomake examples -nomake tests -no-warnings-are-errors
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-concurrent
    -no-feature-dbus -no-feature-xml
)

build_key() {
    {
        qt_source_version
        emcc --version | head -n 1
        printf '%s\n' "${qt_options[@]}"
        cat "$here"/qt-patches/*.patch
    } | sha256sum | cut -c1-12
}

prefix=$(qt_folder wasm "$(build_key)")
qt_stop_if_ready "$prefix" "${1:-}"
qt_fetch_source wasm WebAssembly "$here/qt-patches"

# Qt's configure looks for an Emscripten SDK; a folder with its config file and links to
# Debian's emscripten stands in for one. It stays in the cache, where Qt's CMake files name it.
rm -rf "$prefix"
sdk=$prefix/emsdk
mkdir -p "$sdk/upstream/emscripten"
echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >"$sdk/.emscripten"
ln -s "$(command -v emcc)" "$sdk/upstream/emscripten/emcc"
ln -s /usr/share/emscripten/cmake "$sdk/upstream/emscripten/cmake"
export EMSDK=$sdk EMSCRIPTEN=/usr/share/emscripten
# emcc runs node, which finds Debian's JavaScript modules there even when node is not Debian's.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

qt_build WebAssembly "${qt_options[@]}"
