#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the two pictures the sample list names: a note for a composer's birthday
# (JPEG) and a star for Christmas Eve (BMP). Both stay below the 150x150 a panel shows.
set -euo pipefail
cd "$(dirname "$0")/sample"

convert -size 120x120 xc:'#fff8e7' \
    -fill '#1d3557' -stroke '#1d3557' -strokewidth 6 \
    -draw "line 72,24 72,86" -draw "line 72,24 98,36" \
    -strokewidth 1 -draw "ellipse 58,88 16,11 0,360" \
    -quality 85 noten.jpg

convert -size 120x120 xc:'#0b3d2e' \
    -fill '#ffd166' -stroke '#f4a261' -strokewidth 2 \
    -draw "polygon 60,10 72,45 110,45 79,67 91,104 60,82 29,104 41,67 10,45 48,45" \
    -type TrueColor BMP3:stern.bmp
