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

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
    ctest --test-dir "$dir" --output-on-failure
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
0) export PRINTER=Zalvino-PDF-$run ZALVINO_PDF_DIR=$run_dir/pdf ;;
3) ;;
*) exit "$status" ;;
esac

run_suite build/test
run_suite build/sanitize -DZALVINO_SANITIZE=ON
