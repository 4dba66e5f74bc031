#!/usr/bin/env bash
# Runs a test as on a teacher's desktop in Japan, under LANG=ja_JP.UTF-8: fontconfig then names
# the faces in Japanese, and Qt takes the system's locale as Japanese.
#
#   in_japanese.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if ! locale -a 2>/dev/null | grep -Eqix 'ja_JP\.utf-?8'; then
    echo "in_japanese.sh: the locale ja_JP.UTF-8 is not generated here (scripts/setup.sh" \
        "generates it); the test ran nothing" >&2
    exit 77
fi
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset LANGUAGE
exec "$@"
