#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds into build/ (or build-sanitize/ with --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
# QUENDRIX_WERROR=ON (as CI sets it) fails the build on any warning.
flags=(-DCMAKE_BUILD_TYPE=Debug "-DQUENDRIX_WERROR=${QUENDRIX_WERROR:-OFF}")
if [[ "${1:-}" == "--sanitize" ]]; then
    dir=build-sanitize
    flags+=(-DQUENDRIX_SANITIZE=ON)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
# Progress and compiler messages on stderr; stdout names the folder alone.
ninja -C "$dir" -j "$(nproc)" >&2
echo "$dir"
