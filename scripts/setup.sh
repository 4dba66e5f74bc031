#!/usr/bin/env bash
# Installs whatever this machine lacks to build, run and test Zalvino (Debian).
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    locales
    fonts-ipafont-gothic fonts-horai-umefont
    xvfb xauth dbus-daemon dbus-bin at-spi2-core
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    cups cups-bsd cups-client printer-driver-cups-pdf
    pkgconf libpoppler-qt6-dev fonttools clang-14
    desktop-file-utils appstream dpkg-dev
)

bash "$(dirname "${BASH_SOURCE[0]}")/install-missing.sh" setup "${packages[@]}"

# A teacher's desktop is Japanese: the tests run the window under ja_JP.UTF-8 as well.
if ! locale -a 2>/dev/null | grep -Eqix 'ja_JP\.utf-?8'; then
    echo "setup: generating the locale ja_JP.UTF-8"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
