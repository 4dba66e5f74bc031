#!/usr/bin/env bash
# Installs a build into a temporary folder with `cmake --install` and checks what the desktop
# reads there: the desktop entry and the AppStream metadata pass their validators with no error or
# warning, they and the icons carry the one application id, the icons have their folders' sizes,
# and the program runs from its installed place with nothing of the build folder in it.
#
#   installed_files.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail

readonly cmake=$1 build=$2 id=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
readonly source_dir
. "$(dirname "$0")/checks.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" --strip >/dev/null

readonly program=$prefix/bin/zalvino
readonly desktop=$prefix/share/applications/$id.desktop
readonly metainfo=$prefix/share/metainfo/$id.metainfo.xml
readonly icons=$prefix/share/icons/hicolor

check "the program is installed and runs" test -x "$program" -a -n "$("$program" --version)"
check "the desktop entry is installed" test -f "$desktop"
check "the AppStream metadata is installed" test -f "$metainfo"
check "the scalable icon is installed" test -f "$icons/scalable/apps/$id.svg"
# 48x48 is the size the icon theme falls back to when an application has no other.
check "the 48x48 icon is installed" test -f "$icons/48x48/apps/$id.png"

# desktop-file-validate prints its warnings and hints but exits 0 on them: any output fails.
desktop_report=$(desktop-file-validate "$desktop" 2>&1) || true
check_empty "desktop-file-validate reports nothing" "$desktop_report"
appstream_report=$(appstreamcli validate --no-net "$metainfo" 2>&1) && appstream_status=0 ||
    appstream_status=$?
check "appstreamcli validate passes" test "$appstream_status" -eq 0
check_empty "appstreamcli reports no error or warning" \
    "$(grep -E '^[EW]:' <<<"$appstream_report" || true)"

entry() { sed -n "s/^$1=//p" "$desktop"; }
check_equal "the entry's icon is the application id" "$id" "$(entry Icon)"
check "the entry starts the installed program" test -x "$prefix/bin/$(entry Exec)"
check "the entry tries the installed program" test -x "$prefix/bin/$(entry TryExec)"
check_equal "the entry's categories" "Education;Math;Qt;" "$(entry Categories)"
check "the entry has a Japanese name" test -n "$(entry 'Name\[ja\]')"
check "the entry has a Japanese comment" test -n "$(entry 'Comment\[ja\]')"
for keyword in かさ 計量カップ 目盛り とけい 時計 プリント; do
    check "a teacher finds it by $keyword" grep -q "^Keywords\[ja\]=\(.*;\)\?$keyword;" "$desktop"
done
# The program makes sheets for two units of the course: the texts a teacher reads name both.
for unit in 水のかさ とけい; do
    check "the entry's Japanese comment names 「$unit」" grep -q "^Comment\[ja\]=.*「$unit」" "$desktop"
    check "the metadata's Japanese summary names 「$unit」" \
        grep -q "<summary xml:lang=\"ja\">.*「$unit」" "$metainfo"
done

tag() { sed -n "s|^ *<$1\( [^>]*\)\?>\(.*\)</$1>|\2|p" "$metainfo"; }
check_equal "the metadata's id is the application id" "$id" "$(tag id)"
check_equal "the metadata launches the desktop entry" "$id.desktop" "$(tag launchable)"
check_equal "the metadata names the installed program" zalvino "$(tag binary)"
check "the metadata has a Japanese summary" grep -q '<summary xml:lang="ja">' "$metainfo"
check "the metadata has a Japanese description" grep -q '<p xml:lang="ja">' "$metainfo"
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
check_equal "the newest release is the program's version" "zalvino $newest_release" \
    "$("$program" --version)"

for png in "$icons"/*/apps/"$id".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    check_equal "the $folder icon has its folder's size" "$folder" "$(png_size "$png")"
done

check_no_paths "the installed files name no folder of the build" "$prefix" "$build" "$source_dir"
check_empty "the program has no run path" "$(readelf -d "$program" | grep -E 'R(UN)?PATH' || true)"

summary
