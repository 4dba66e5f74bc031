#!/usr/bin/env bash
# Lists a Debian package of Zalvino and checks it: the program, the desktop entry, the icons and
# the AppStream metadata under /usr and nothing outside it; the package's name, section and
# version; a dependency on the package of every library the program links and on the sheet's
# face; and nothing of the build folder inside.
#
#   package_contents.sh DEB BUILD_DIR APP_ID            check the package made from BUILD_DIR
#   package_contents.sh --make CPACK BUILD_DIR APP_ID   make it first with cpack, in a temporary folder
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ "$1" == --make ]]; then
    readonly build=$3 id=$4
    "$2" --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
    deb=$(echo "$work"/out/*.deb)
else
    readonly deb=$1 build=$2 id=$3
fi
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
readonly source_dir
. "$(dirname "$0")/checks.sh"

echo "$(basename "$deb"):"
dpkg-deb -c "$deb" | sed 's/^/    /'
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
holds() { grep -qxF "$1" <<<"$contents"; }
check "it holds the program" holds ./usr/bin/zalvino
check "it holds the desktop entry" holds "./usr/share/applications/$id.desktop"
check "it holds the scalable icon" holds "./usr/share/icons/hicolor/scalable/apps/$id.svg"
check "it holds the 48x48 icon" holds "./usr/share/icons/hicolor/48x48/apps/$id.png"
check "it holds the AppStream metadata" holds "./usr/share/metainfo/$id.metainfo.xml"
check_empty "it puts nothing outside /usr" "$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)"

dpkg-deb -x "$deb" "$work/root"
readonly program=$work/root/usr/bin/zalvino
field() { dpkg-deb -f "$deb" "$1"; }
check_equal "the package is zalvino" zalvino "$(field Package)"
check_equal "its section is education" education "$(field Section)"
version=$("$program" --version)
check "its version is the program's" grep -q "^${version#zalvino }-" <<<"$(field Version)"

depends=$(field Depends)
echo "Depends: $depends"
# The names of the packages depended on, without versions.
depends_on() { sed 's/([^)]*)//g; s/ //g' <<<"$depends" | tr ',|' '\n\n' | grep -qxF "$1"; }
check "it depends on the sheet's face" depends_on fonts-ipafont-gothic
check "it depends on the gauges' face" depends_on fonts-horai-umefont
check "it depends on Qt's Japanese texts" depends_on qt6-translations-l10n
# The package of each library the program links, as dpkg knows it on this machine.
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$program" | awk -v library="$library" '$1 == library { print $3 }')
    package=$(dpkg -S "*${path#/usr}" 2>/dev/null | head -n 1 | cut -d: -f1)
    check "it depends on ${package:-the package of $library} for $library" depends_on "$package"
done

check_no_paths "it names no folder of the build" "$work/root" "$build" "$source_dir"
check_empty "the program has no run path" "$(readelf -d "$program" | grep -E 'R(UN)?PATH' || true)"

summary
