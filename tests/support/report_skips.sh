#!/usr/bin/env bash
# Runs a Qt Test program and tells ctest when it skipped any of its test functions: Qt Test
# counts a run that skipped as passed, so a test that could not reach what it tests (no print
# server, no room to mount a small disk) would pass without having run. A run that passed
# but skipped exits with 77, which ctest shows as "Skipped" with the reasons in its output; a
# failure stays a failure.
#
#   report_skips.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

readonly skipped_code=77
output=$(mktemp "${TMPDIR:-/tmp}/zalvino-test-output.XXXXXX")
trap 'rm -f "$output"' EXIT

"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
# Qt Test ends each test class with "Totals: 3 passed, 0 failed, 2 skipped, 0 blacklisted, …".
if [ "$status" -eq 0 ] && grep -Eq '^Totals: .*[^0-9][1-9][0-9]* skipped' "$output"; then
    exit "$skipped_code"
fi
exit "$status"
