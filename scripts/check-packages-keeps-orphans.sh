#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs scripts/check-packages.sh on a machine that carries an orphaned automatic
# package (installed as a dependency once, needed by nothing now), as machine
# images often do, and checks that the package is still there afterwards: the
# check removes what its own install added, never what it found. The orphan is a
# small package made here and removed again at the end. Root only, as the check.
set -euo pipefail
cd "$(dirname "$0")/.."

orphan=quendrix-orphan-probe
orphan_installed() { dpkg-query -W -f='${Status}' "$orphan" 2>/dev/null | grep -q ' installed$'; }
if orphan_installed; then
    echo "check-packages-keeps-orphans.sh: $orphan is installed already; remove it first" >&2
    exit 1
fi
scratch=$(mktemp -d)
finish() {
    if orphan_installed; then
        apt-get purge -y -q "$orphan" >/dev/null
    fi
    rm -rf "$scratch"
}
trap finish EXIT

mkdir -p "$scratch/$orphan/DEBIAN" "$scratch/$orphan/usr/share/doc/$orphan"
cat >"$scratch/$orphan/DEBIAN/control" <<CONTROL
Package: $orphan
Version: 1.0
Architecture: all
Maintainer: Quendrix <info@quendrix.example>
Description: stands for a package left behind as automatic and needed by nothing
CONTROL
echo "Made by scripts/check-packages-keeps-orphans.sh." >"$scratch/$orphan/usr/share/doc/$orphan/README"
dpkg-deb --root-owner-group --build "$scratch/$orphan" "$scratch/$orphan.deb" >/dev/null
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$scratch/$orphan.deb" >/dev/null
apt-mark auto "$orphan" >/dev/null
apt-get -s autoremove | grep -q "^Remv $orphan " ||
    { echo "check-packages-keeps-orphans.sh: $orphan is no orphan to apt" >&2; exit 1; }

scripts/check-packages.sh

orphan_installed || {
    echo "check-packages-keeps-orphans.sh: check-packages.sh removed the orphaned $orphan" >&2
    exit 1
}
echo "check-packages-keeps-orphans.sh: the orphaned package is still installed"
