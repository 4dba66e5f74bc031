#!/usr/bin/env bash
# Runs a test on an X display of its own, through Qt's X11 platform, as on a desktop where a
# screen reader listens: an Xvfb server that picks a free display number itself, so that test
# runs at the same time on one machine never share (or race for) a display, and a session bus of
# the test's own with the accessibility bus started on it, so that Qt tells AT-SPI what changes.
#
#   on_xvfb.sh PROGRAM [ARGUMENTS...]
#
# ZALVINO_XVFB_SCREEN gives the screen's size and depth (1280x1024x24 unless set).
set -euo pipefail

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zalvino-xvfb.XXXXXX")
server=
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb writes the number of the display it took to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${ZALVINO_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$scratch/display" 2>"$scratch/log" &
server=$!
for _ in $(seq 1 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "on_xvfb.sh: Xvfb did not start:" >&2
    cat "$scratch/log" >&2
    exit 1
fi

export DISPLAY=:$(head -n 1 "$scratch/display") QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session bus ends with the test, and the accessibility bus with it.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || echo "on_xvfb.sh: no accessibility bus; Qt tells no screen reader" >&2
    exec "$@"' on_xvfb "$@"
