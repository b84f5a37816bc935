#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing need on Debian 12; with --build only
# what building the programs and running Geburtstage (also on a virtual display)
# need, which keeps a first scripts/run.sh short. Packages named as further
# arguments are added (what one script alone needs). Only what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libx11-dev
    libjpeg62-turbo-dev libsdl2-mixer-dev libsqlite3-dev libical-dev libsecret-1-dev libgtest-dev
    libdbus-1-dev
    fonts-liberation qt6-translations-l10n
    xvfb xauth x11-utils jwm xdotool imagemagick
)
if [[ "${1:-}" == "--build" ]]; then
    shift
else
    packages+=(
        libbenchmark-dev faketime desktop-file-utils
        dbus-daemon dbus-session-bus-common procps
        clang libclang-rt-14-dev clang-format reuse
        radicale xandikos openssl gnome-keyring dunst weston xwayland qt6-wayland
        at-spi2-core gir1.2-atspi-2.0 python3-gi python3-pyatspi dbus-bin
    )
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    # An install elsewhere may leave a package's triggers waiting: it is there.
    [[ "$status" =~ ^install\ ok\ (installed|triggers-pending|triggers-awaited)$ ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
