#!/usr/bin/env bash
# Runs the unit tests of the Windows build under wine64 on Xvfb: every test
# function passes, or is skipped with its reason (what Wine cannot do). A test that fails,
# crashes or hangs fails the run. The tests run four at a time, each in a Wine prefix of its own
# (a copy of one made for this run), so that none sees another's settings in the registry or
# the programs another left running.
#
#   wine_unit_tests.sh WINDOWS-TESTS PORTABLE-FOLDER
#     WINDOWS-TESTS    the build folder of the Windows build with its tests (tst_*.exe)
#     PORTABLE-FOLDER  build/windows/Zalvino, whose DLLs the tests load
set -euo pipefail

tests=$(realpath "$1")
portable=$(realpath "$2")
qt=$(bash "$(dirname "$0")/../../packaging/windows/build-qt.sh" --print)
export wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
# The slowest (a random teacher's session) takes a few minutes under Wine.
export seconds_per_test=600
readonly parallel=4

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-wine-tests.XXXXXX")
# A Japanese Windows, as a teacher's is: Windows names the faces in its own language.
export scratch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ja_JP.UTF-8
cleanup() {
    for prefix in "$scratch"/prefix*; do
        WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
WINEPREFIX=$scratch/prefix "$wine" wineboot -i >/dev/null 2>&1
WINEPREFIX=$scratch/prefix "$wineserver" -w

# The tests beside the program's DLLs, with Qt Test's and the offscreen platform's (which
# tst_commandline starts the program on).
export bin=$scratch/bin
cp -r "$portable" "$bin"
cp "$qt/bin/Qt6Test.dll" "$bin/"
cp "$qt/plugins/platforms/qoffscreen.dll" "$bin/platforms/"
find "$tests" -maxdepth 1 -name 'tst_*.exe' -exec cp {} "$bin/" \;

# Runs the test `name` in a prefix of its own; its Qt Test log is $scratch/name.txt, and
# $scratch/name.failed is there when it failed.
run_one() {
    local name=$1
    local log=$scratch/$name.txt
    export WINEPREFIX=$scratch/prefix-$name
    cp -a "$scratch/prefix" "$WINEPREFIX"
    # On an X display of its own, large enough for the whole window with Wine's frame, where
    # Wine shows its windows: Qt's windows platform there sees
    # the faces Wine takes from the host, which its offscreen platform on Windows does not.
    # Xvfb writes the number of the display it took to descriptor 3 once it accepts clients.
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$scratch/$name.display" \
        2>/dev/null &
    local xvfb=$!
    for _ in $(seq 1 100); do
        [[ -s $scratch/$name.display ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$scratch/$name.display")
    # Wine loses Qt Test's output to a redirected stdout: it goes to a file.
    local status=0
    (cd "$bin" && timeout "$seconds_per_test" "$wine" "$name.exe" \
        -o "Z:$log,txt" >"$scratch/$name.out" 2>&1) || status=$?
    # Until the test and whatever it started have ended.
    timeout "$seconds_per_test" "$wineserver" -w || { status=124; "$wineserver" -k; }
    local totals
    totals=$(grep -a '^Totals:' "$log" 2>/dev/null || true)
    if [[ $status -ne 0 || -z $totals ]] || ! grep -q ' 0 failed' <<<"$totals"; then
        touch "$scratch/$name.failed"
        echo "wine_unit_tests: FAIL $name (exit $status) ${totals:-no totals}"
        grep -a -E '^(FAIL!|   Loc:)' "$log" 2>/dev/null | head -n 20 || tail -n 5 "$scratch/$name.out"
    else
        echo "wine_unit_tests: ok   $name: ${totals#Totals: }"
    fi
    grep -a -A1 '^SKIP' "$log" 2>/dev/null | grep -av '^--' | sed 's/^/    /' || true
    "$wineserver" -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
export -f run_one

started=$SECONDS
find "$bin" -maxdepth 1 -name 'tst_*.exe' -printf '%f\n' | sed 's/\.exe$//' | sort |
    xargs -P "$parallel" -I{} bash -c 'run_one {}'
failed=$(find "$scratch" -maxdepth 1 -name '*.failed' -printf '%f ' | sed 's/\.failed//g')
cat "$scratch"/*.txt 2>/dev/null | sed -n 's/^Totals: \([0-9]*\) passed, \([0-9]*\) failed, \([0-9]*\) skipped.*/\1 \2 \3/p' |
    awk -v failed="${failed:-none}" -v s=$((SECONDS - started)) \
        '{ p += $1; f += $2; k += $3 } END { printf "wine_unit_tests: %d passed, %d failed, %d skipped; programs that failed: %s; %d s\n", p, f, k, failed, s }'
[[ -z $failed ]]
