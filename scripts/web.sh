#!/usr/bin/env bash
# Installs what is missing and builds the browser version of Zalvino into build/web/: index.html
# and the files it loads, static files only, each also compressed beside it (.gz, .br) for a
# server that sends those. The first run on a machine also builds Qt for WebAssembly from
# Debian's source package into a cache outside the checkout (packaging/web/build-qt.sh).
#
#   web.sh          build the site
#   web.sh --serve  build it and serve it on http://127.0.0.1:8080/ (Ctrl+C stops)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
case "${1:-}" in
"") ;;
--serve) serve=true ;;
*)
    echo "usage: $0 [--serve]" >&2
    exit 2
    ;;
esac

packages=(
    cmake ninja-build dpkg-dev patch
    qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    emscripten fonttools python3-fonttools fontconfig fonts-ipafont-gothic fonts-horai-umefont
    brotli chromium python3-websocket poppler-utils
)
bash scripts/install-missing.sh web "${packages[@]}"

qt=$(bash packaging/web/build-qt.sh)
export EMSDK=$qt/emsdk EMSCRIPTEN=/usr/share/emscripten
# emcc runs node, which finds Debian's JavaScript modules there even when node is not Debian's.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

readonly build=build/web-build site=build/web
started=$SECONDS
# A build made with another Qt (older patches or options) starts afresh: its CMake cache names
# that Qt's folder.
if [[ "$(cat "$build/qt-folder" 2>/dev/null)" != "$qt" ]]; then
    rm -rf "$build"
    mkdir -p "$build"
    echo "$qt" >"$build/qt-folder"
fi
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zalvino --parallel "$jobs"
echo "web: program built in $((SECONDS - started)) s"

rm -rf "$site"
mkdir -p "$site"
cp packaging/web/index.html "$site/"
cp packaging/icons/32x32/example.zalvino.Zalvino.png "$site/icon.png"
cp "$build"/app/zalvino.js "$build"/app/zalvino.wasm "$build"/app/qtloader.js "$site/"
for file in "$site"/*; do
    gzip -9 -k -n "$file"
    brotli -q 9 -k "$file"
done
du -b "$site"/*.br | awk '{ sum += $1 } END { printf "web: %s ready, %.1f MB compressed (brotli)\n", "'"$site"'", sum / 1e6 }'

if $serve; then
    echo "web: serving on http://127.0.0.1:8080/ (Ctrl+C stops)"
    exec /usr/bin/python3 packaging/web/serve.py "$site" 8080
fi
