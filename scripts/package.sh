#!/usr/bin/env bash
# Installs what is missing, builds Zalvino for release and makes its Debian package in
# build/release/ (zalvino_<version>-1_<architecture>.deb), then lists and checks the package.
#
#   package.sh            make the package
#   package.sh --install  make it and install it with apt-get
set -euo pipefail
cd "$(dirname "$0")/.."

install=false
case "${1:-}" in
"") ;;
--install) install=true ;;
*)
    echo "usage: $0 [--install]" >&2
    exit 2
    ;;
esac

bash scripts/setup.sh
readonly build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/zalvino_*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >/dev/null
deb=$(echo "$build"/zalvino_*.deb)
id=$(basename packaging/*.desktop .desktop)
bash tests/packaging/package_contents.sh "$deb" "$build" "$id"
echo "package.sh: made $deb"

if $install; then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "./$deb"
else
    echo "package.sh: install it with: sudo apt-get install ./$deb"
fi
