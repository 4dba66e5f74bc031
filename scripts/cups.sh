#!/usr/bin/env bash
# Starts or stops a print server with PDF printers of one test run's own, so that the print tests
# can put real jobs through the print queue while another run does the same on this machine.
#
#   cups.sh start NAME DIR   start cupsd unless it runs; add the PDF printers Zalvino-PDF-NAME
#                            and Zalvino-PDF-NAME-2 (a second one for the printer-setup dialog),
#                            both writing their files into DIR. Exits with 3, changing nothing,
#                            when it cannot (not root): the tests then use the system's default
#                            printer as it is, or skip their real prints.
#   cups.sh stop NAME        remove the printers of NAME; stop cupsd when this script started it
#                            and no other run still uses it
#
# A run's printers are found through the environment, not through the system's default:
#
#   export PRINTER=Zalvino-PDF-NAME ZALVINO_PDF_DIR=DIR
#
# Each run registers while it uses the server, with the process that runs it; a run whose
# process has ended without stopping counts no more, and its printers go. Both commands are safe
# to repeat.
set -euo pipefail

readonly model=lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
readonly cups_pdf_config=/etc/cups/cups-pdf.conf
readonly state=${ZALVINO_CUPS_STATE:-/run/zalvino-cups}
readonly pid_file=$state/cupsd.pid
readonly users=$state/users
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

# One run at a time changes the server, its printers and the list of runs.
lock() {
    mkdir -p "$users"
    exec 9>"$state/lock"
    flock 9
}

# cups-pdf reads the settings of a printer whose address is cups-pdf:/NAME from
# cups-pdf-NAME.conf: the system's settings with this run's folder.
instance_config() {
    echo "/etc/cups/cups-pdf-$1.conf"
}

# A run's two queues: its printer, and a second one for the printer-setup dialog to choose.
queues() {
    echo "Zalvino-PDF-$1" "Zalvino-PDF-$1-2"
}

remove_printers() {
    local queue
    for queue in $(queues "$1"); do
        if lpstat -p "$queue" >/dev/null 2>&1; then
            lpadmin -x "$queue"
        fi
    done
    rm -f "$(instance_config "$1")" "$users/$1"
}

# Runs whose process is gone left without stopping: they use nothing any more.
forget_ended_runs() {
    local user
    for user in "$users"/*; do
        [ -e "$user" ] || continue
        kill -0 "$(cat "$user")" 2>/dev/null || remove_printers "$(basename "$user")"
    done
}

start() {
    local name=$1 dir=$2
    if [ "$(id -u)" -ne 0 ]; then
        if scheduler_running; then
            echo "cups.sh: not root; the print tests use the running print server as it is"
        else
            echo "cups.sh: not root and no print server running; the real print tests will skip"
        fi
        return 3
    fi
    lock
    forget_ended_runs
    # The process that runs this script (the test run) is the one that uses the server.
    echo "$PPID" >"$users/$name"
    if ! scheduler_running; then
        mkdir -p /run/cups
        # Without the lock's descriptor, which the server would otherwise hold for good.
        cupsd -f </dev/null >/dev/null 2>&1 9>&- &
        echo $! >"$pid_file"
        disown
        wait_for_scheduler
    fi
    mkdir -p "$dir"
    {
        grep -v -e '^Out[[:space:]]' -e '^#' -e '^[[:space:]]*$' "$cups_pdf_config" 2>/dev/null || true
        echo "Out $dir"
    } >"$(instance_config "$name")"
    for queue in $(queues "$name"); do
        # lpadmin warns that printer drivers are deprecated; the PDF driver still works.
        lpadmin -p "$queue" -E -v "cups-pdf:/$name" -m "$model" 2>/dev/null
    done
    echo "cups.sh: print server running with the printer Zalvino-PDF-$name, writing into $dir"
}

stop() {
    local name=$1
    [ "$(id -u)" -eq 0 ] || return 0
    lock
    remove_printers "$name"
    forget_ended_runs
    if compgen -G "$users/*" >/dev/null; then
        echo "cups.sh: the print server stays for the other runs that use it"
        return 0
    fi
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
start)
    [ $# -eq 3 ] || {
        echo "usage: $0 start NAME DIR" >&2
        exit 2
    }
    start "$2" "$3"
    ;;
stop)
    [ $# -eq 2 ] || {
        echo "usage: $0 stop NAME" >&2
        exit 2
    }
    stop "$2"
    ;;
*)
    echo "usage: $0 start NAME DIR | stop NAME" >&2
    exit 2
    ;;
esac
