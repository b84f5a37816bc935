#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the icon-theme sizes of both programs from their own pictures into
# icons/<size>/; pixels are repeated going up, so the drawn pictures stay crisp.
set -euo pipefail
cd "$(dirname "$0")"

render() {
    local source=$1 id=$2 own size
    own=$(identify -format '%w' "$source")
    for size in 16 22 24 32 48 64 128 256; do
        mkdir -p "icons/$size"
        if ((size > own && size % own == 0)); then
            filter=point
        else
            filter=lanczos
        fi
        convert "$source" -filter "$filter" -resize "${size}x${size}" -strip \
            -define png:exclude-chunks=date,time "icons/$size/$id.png"
    done
}

render ../resources/geburtstage/Geburtstage.png example.quendrix.Geburtstage
render ../resources/wecker/WeckerSymbol.png example.quendrix.Wecker
