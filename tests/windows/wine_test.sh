#!/usr/bin/env bash
# Tries the Windows build (scripts/windows.sh) under wine64 on an X display of its own, in Wine
# prefixes of this run's own:
# - the keys of a cc sheet, a school kind, a written kind and two clock kinds, written by the
#   Windows program for their sheet numbers (zalvino --pdf), have the text of the Debian build's
#   keys for the same numbers;
# - its command line answers in Japanese that can be read;
# - the window opens and shows its sheet;
# - the installer installs silently into a fresh prefix, the program starts from where it was
#   installed, and the uninstaller takes everything away again.
#
#   wine_test.sh WINDOWS-OUT DEBIAN-SHEETPDF
#     WINDOWS-OUT      build/windows (the folder, the installer)
#     DEBIAN-SHEETPDF  the Debian build's tools/sheetpdf, which writes the desktop's keys
set -euo pipefail

out=$(realpath "$1")
sheetpdf=$(realpath "$2")
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
failures=0

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-wine.XXXXXX")
xvfb=
cleanup() {
    for prefix in "$scratch"/prefix-*; do
        [[ -d $prefix ]] && WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    done
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "wine_test: FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() {
    echo "wine_test: ok: $*"
}

# Xvfb writes the number of the display it took to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 1 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$scratch/display")
# Wine's own windows and messages stay quiet, and it offers to install neither Mono nor Gecko.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ja_JP.UTF-8

# A fresh prefix of this run's own (Wine wants one owned by whoever runs it, root included).
new_prefix() {
    local prefix=$scratch/prefix-$1
    WINEPREFIX=$prefix "$wine" wineboot -i >/dev/null 2>&1
    echo "$prefix"
}

# The words of a PDF file's pages, one a line in sorted order, a word also ending after a
# Japanese stop, comma or closing bracket: the faces' metrics differ by a hair between Windows'
# font engine and FreeType, enough for pdftotext to join a line's words otherwise, or to part
# them where a glyph's own room follows it.
pdf_text() {
    pdftotext "$1" - | sed 's/\([。、」）]\)/\1\n/g' | tr -s ' \n\f' '\n' | sort
}

started=$SECONDS
export WINEPREFIX
WINEPREFIX=$(new_prefix portable)

# The keys, from the numbers the Debian build gives its kinds, saved by the Windows program from
# its command line.
portable=$scratch/Zalvino
cp -r "$out/Zalvino" "$portable"
QT_QPA_PLATFORM=offscreen "$sheetpdf" --numbers 2>/dev/null >"$scratch/numbers"
for kind in 計量カップ 1Lます 文章題 "とけいの よみかた" 時こくと時間; do
    number=$(awk -F'\t' -v kind="$kind" '$1 == kind { print $2; exit }' "$scratch/numbers")
    QT_QPA_PLATFORM=offscreen "$sheetpdf" "$number" "$scratch/debian-$kind.pdf" --key 2>/dev/null
    "$wine" "$portable/zalvino.exe" --pdf "Z:$scratch/windows-$kind.pdf" --number "$number" --key \
        >"$scratch/pdf.out" 2>&1 || fail "zalvino.exe --pdf ended with $?: $(cat "$scratch/pdf.out")"
    if [[ ! -s $scratch/windows-$kind.pdf ]]; then
        fail "the key of $kind ($number) was not written"
    elif ! diff <(pdf_text "$scratch/debian-$kind.pdf") <(pdf_text "$scratch/windows-$kind.pdf") >"$scratch/diff"; then
        fail "the key of $kind ($number) differs from the Debian build's:"
        head -n 20 "$scratch/diff" >&2
    elif ! pdf_text "$scratch/windows-$kind.pdf" | grep -q "$number"; then
        fail "the key of $kind does not carry its number $number"
    else
        pass "the key of $kind ($number) has the Debian build's text"
    fi
done

# What the command line says comes to the stream it was given (a pipe here) in UTF-8, in
# lines that end as Windows' text files end, so that Japanese can be read.
help=$("$wine" "$portable/zalvino.exe" --help 2>/dev/null | tr -d '\r' || true)
if [[ $help == *"計量カップの目盛りを読む"* && $help == *"--pdf"* ]]; then
    pass "--help says in readable Japanese what the program takes"
else
    fail "--help did not come in UTF-8: $(head -c 200 <<<"$help")"
fi
refused=$("$wine" "$portable/zalvino.exe" --nonsense 2>&1 >/dev/null || true)
[[ $refused == *"使えない引数です"* ]] && pass "a wrong argument is refused in readable Japanese" ||
    fail "a wrong argument was not refused in readable Japanese: $(head -c 200 <<<"$refused")"

# Waits up to `seconds` for a window named `title` of the program; its id, or nothing.
wait_for_window() {
    local title=$1 seconds=$2 id=
    for _ in $(seq 1 $((seconds * 2))); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [[ -n $id ]] && break
        sleep 0.5
    done
    echo "$id"
}

# The window shows: it is mapped, and a picture of it has the sheet's many shades, not one.
shows_window() {
    local what=$1 exe=$2 log=$scratch/window-$1.log
    "$wine" "$exe" >"$log" 2>&1 &
    local program=$!
    local id
    id=$(wait_for_window Zalvino 60)
    if [[ -z $id ]]; then
        fail "$what: no window showed within a minute"
    else
        sleep 2 # until it has drawn its sheet
        import -window "$id" "$scratch/window-$what.png"
        local colours
        colours=$(identify -format '%k' "$scratch/window-$what.png")
        if ((colours > 16)); then
            pass "$what: the window shows ($colours colours)"
        else
            fail "$what: the window is blank ($colours colours)"
        fi
    fi
    kill "$program" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
shows_window "portable folder" "$portable/zalvino.exe"

# The installer, silent, into a fresh prefix; the program from where it went; the uninstaller.
WINEPREFIX=$(new_prefix installer)
setup=$(ls "$out"/zalvino-*-setup.exe)
"$wine" "$setup" /S >/dev/null 2>&1
"$wineserver" -w
drive=$WINEPREFIX/drive_c
installed=$(find "$drive" -ipath '*/Zalvino/zalvino.exe' -not -path '*/temp/*' | head -n 1)
shortcut=$(find "$drive" -ipath '*/Start Menu/Programs/Zalvino.lnk' | head -n 1)
if [[ -z $installed ]]; then
    fail "the installer put no zalvino.exe in the prefix"
else
    pass "the installer installed ${installed#"$drive"/}"
    [[ -n $shortcut ]] && pass "the Start menu has ${shortcut#"$drive"/}" ||
        fail "the installer made no Start menu entry"
    version=$("$wine" "$installed" --version 2>/dev/null | tr -d '\r')
    [[ $version == "zalvino "* ]] && pass "the installed program answers: $version" ||
        fail "the installed program did not answer --version (said: $version)"
    shows_window "installed" "$installed"
    folder=$(dirname "$installed")
    "$wine" "$folder/uninstall.exe" /S >/dev/null 2>&1
    "$wineserver" -w
    if [[ -e $folder ]]; then
        fail "the uninstaller left ${folder#"$drive"/}: $(find "$folder" | head -n 5 | tr '\n' ' ')"
    elif [[ -n $shortcut && -e $shortcut ]]; then
        fail "the uninstaller left the Start menu entry"
    elif "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvino' >/dev/null 2>&1 ||
        "$wine" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zalvino' >/dev/null 2>&1; then
        fail "the uninstaller left the program listed among the installed ones"
    else
        pass "the uninstaller took the folder, the Start menu entry and the listing away"
    fi
fi

echo "wine_test: $failures failure(s), $((SECONDS - started)) s"
((failures == 0))
