#!/usr/bin/env bash
# Installs what is missing, builds Zalvino twice (plain, and with AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

# A test that cannot reach what it needs skips, and ctest shows it as skipped without failing.
# Where everything the tests need is started (as root, where this script starts the print server
# and tests can mount small disks and stop print queues; or wherever CI is set, as on the CI
# machine) a skipped test fails the run: its coverage would be lost without a word. Elsewhere the
# skips are listed and the run goes on.
strict_skips=${CI:+yes}

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
    local log=$run_dir/ctest-${dir//\//-}.log
    ctest --test-dir "$dir" --output-on-failure | tee "$log"
    if grep -q '(Skipped)$' "$log"; then
        if [ "$strict_skips" = yes ]; then
            echo "test.sh: tests were skipped where everything they need is started (above)" >&2
            return 1
        fi
        echo "test.sh: some tests were skipped (above); they ran nothing here" >&2
    fi
}

# A print server with PDF printers of this run's own, writing into a folder of this run's own,
# so that the print tests put real jobs through it and two runs at once never read each other's
# pages. Without them (not root) the tests use the system's default printer, if any.
run_dir=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-test.XXXXXX")
run=${run_dir##*.}
trap 'bash scripts/cups.sh stop "$run"; rm -rf "$run_dir"' EXIT
status=0
bash scripts/cups.sh start "$run" "$run_dir/pdf" || status=$?
case $status in
0)
    export PRINTER=Zalvino-PDF-$run ZALVINO_PDF_DIR=$run_dir/pdf
    strict_skips=yes
    ;;
3) ;;
*) exit "$status" ;;
esac

run_suite build/test
run_suite build/sanitize -DZALVINO_SANITIZE=ON

# The web page, built as scripts/web.sh builds it (Qt for WebAssembly comes from its cache, built
# once per machine), in headless Chromium, its PDF files compared with the desktop build's.
bash scripts/web.sh
cmake --build build/test --target sheetpdf -j"$(nproc)" >/dev/null
started=$SECONDS
/usr/bin/python3 tests/web/site_test.py build/web build/test/tools/sheetpdf
echo "test.sh: the web page's tests took $((SECONDS - started)) s"

# The Windows build, made as scripts/windows.sh makes it (Qt for Windows comes from its cache,
# built once per machine), tried under wine64 on an X display of its own: its keys compared with
# the desktop build's, its window, its installer and uninstaller, and its unit tests.
bash scripts/windows.sh
bash scripts/install-missing.sh test wine64 xdotool imagemagick poppler-utils
started=$SECONDS
bash tests/windows/wine_test.sh build/windows build/test/tools/sheetpdf
# Its unit tests, built as the program is, for Windows, with the same cached Qt.
qt=$(bash packaging/windows/build-qt.sh)
"$qt/bin/qt-cmake" -S . -B build/windows-tests -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON >/dev/null
cmake --build build/windows-tests --parallel "$(nproc)" >/dev/null
bash tests/windows/wine_unit_tests.sh build/windows-tests build/windows/Zalvino
echo "test.sh: the Windows build's tests took $((SECONDS - started)) s"
