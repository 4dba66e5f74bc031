#!/usr/bin/env bash
# Installs those of the Debian packages named that this machine lacks, with apt-get (as root,
# or through sudo).
#
#   install-missing.sh WHO PACKAGE...     WHO names the caller in what it says
set -euo pipefail

who=$1
shift
missing=()
for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "$who: installing ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
