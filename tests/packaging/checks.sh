# Checks for the shell tests: each prints one line, ok or FAIL with what was found, and
# `summary` closes with the counts and fails the test if any check failed.

passed=0
failed=0
skipped=0

pass() {
    echo "ok - $1"
    passed=$((passed + 1))
}

fail() {
    echo "FAIL - $1"
    shift
    printf '    %s\n' "$@"
    failed=$((failed + 1))
}

skip() {
    echo "skip - $1: $2"
    skipped=$((skipped + 1))
}

# check NAME COMMAND...: the command succeeds.
check() {
    local name=$1
    shift
    if "$@" >/dev/null 2>&1; then pass "$name"; else fail "$name" "failed: $*"; fi
}

# check_equal NAME EXPECTED ACTUAL
check_equal() {
    if [[ "$2" == "$3" ]]; then pass "$1"; else fail "$1" "expected: $2" "found:    $3"; fi
}

# check_empty NAME TEXT: nothing was reported.
check_empty() {
    if [[ -z "$2" ]]; then pass "$1"; else fail "$1" "$2"; fi
}

# check_no_paths NAME FOLDER PATH...: no file under FOLDER contains any of the paths.
# ZALVINO_SANITIZED=1 skips it: the sanitizers keep each source file's path in the program for
# their reports, and such a build is never packaged for a machine.
check_no_paths() {
    local name=$1 folder=$2 found=()
    shift 2
    if [[ "${ZALVINO_SANITIZED:-0}" == 1 ]]; then
        skip "$name" "a sanitizer build keeps its source paths"
        return
    fi
    for path in "$@"; do
        while IFS= read -r file; do
            found+=("${file#"$folder"/} names $path")
        done < <(grep -rlF -- "$path" "$folder" || true)
    done
    if ((${#found[@]} == 0)); then pass "$name"; else fail "$name" "${found[@]}"; fi
}

# png_size FILE: WIDTHxHEIGHT, read from the PNG's header.
png_size() {
    local size
    read -r -a size < <(od -An -tu4 --endian=big -j16 -N8 "$1")
    echo "${size[0]}x${size[1]}"
}

summary() {
    echo "$passed passed, $failed failed, $skipped skipped"
    ((failed == 0))
}
