#!/usr/bin/env bash
# Starts or stops a print server with a PDF printer as the default, so that the printing test
# can put a real job through the print queue.
#
#   cups.sh start   start cupsd unless it runs, add the PDF printer, make it the default
#   cups.sh stop    stop cupsd, but only when "start" was the one that started it
#
# Both are safe to repeat. Without root rights and without a running server there is nothing
# to do: the script says so and the printing test skips its real print.
set -euo pipefail

readonly printer=Zalvino-PDF
# A second queue, so that the test of the printer-setup dialog can choose another printer.
readonly second_printer=Zalvino-PDF-2
readonly model=lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
readonly pid_file=${TMPDIR:-/tmp}/zalvino-cupsd.pid
export LC_ALL=C

scheduler_running() {
    lpstat -r 2>/dev/null | grep -q "is running"
}

wait_for_scheduler() {
    for _ in $(seq 1 100); do
        scheduler_running && return 0
        sleep 0.2
    done
    echo "cups.sh: cupsd did not answer within 20 seconds" >&2
    return 1
}

start() {
    if [ "$(id -u)" -ne 0 ]; then
        if scheduler_running; then
            echo "cups.sh: not root; using the running print server as it is"
        else
            echo "cups.sh: not root and no print server running; the real print test will skip"
        fi
        return 0
    fi
    if ! scheduler_running; then
        mkdir -p /run/cups
        cupsd -f </dev/null >/dev/null 2>&1 &
        echo $! >"$pid_file"
        disown
        wait_for_scheduler
    fi
    for queue in "$printer" "$second_printer"; do
        if ! lpstat -p "$queue" >/dev/null 2>&1; then
            # lpadmin warns that printer drivers are deprecated; the PDF driver still works.
            lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model" 2>/dev/null
        fi
    done
    lpadmin -d "$printer"
    echo "cups.sh: print server running, default printer $printer"
}

stop() {
    if [ ! -f "$pid_file" ]; then
        echo "cups.sh: no print server started by this script"
        return 0
    fi
    local pid
    pid=$(cat "$pid_file")
    rm -f "$pid_file"
    # The recorded process may have ended and its number been reused: stop only a cupsd.
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != cupsd ]; then
        echo "cups.sh: the print server started by this script is no longer running"
        return 0
    fi
    kill "$pid"
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    echo "cups.sh: print server stopped"
}

case "${1:-}" in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2
    ;;
esac
