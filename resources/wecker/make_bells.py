#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the three 32 x 32 frames of the ringing alarm clock: a green clock face
on aqua ground, the two bells on top red, yellow or green, short shake strokes at
the feet. Plain PNG written by hand, so no imaging library is needed. Run from
anywhere; writes beside itself."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_canvas  # noqa: E402

SIZE = 32
AQUA = (0, 255, 255)
BLACK = (0, 0, 0)
GREEN = (0, 170, 0)
FACE = (200, 255, 200)
RED = (230, 0, 0)
YELLOW = (255, 220, 0)
BELL_GREEN = (0, 200, 0)


def draw(bell_colour, shake):
    pixels = [[AQUA] * SIZE for _ in range(SIZE)]

    def disc(cx, cy, r, colour):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    pixels[y][x] = colour

    def line(x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            if 0 <= x < SIZE and 0 <= y < SIZE:
                pixels[y][x] = colour

    # Bells first, so the case covers their lower halves.
    disc(7.5, 7.5, 5.2, BLACK)
    disc(7.5, 7.5, 4.2, bell_colour)
    disc(23.5, 7.5, 5.2, BLACK)
    disc(23.5, 7.5, 4.2, bell_colour)
    line(13, 4, 18, 4, BLACK)
    line(15, 4, 15, 6, BLACK)
    # Feet.
    line(9, 25, 6, 29, BLACK)
    line(22, 25, 25, 29, BLACK)
    # Case and face.
    disc(15.5, 17, 11, GREEN)
    disc(15.5, 17, 8.2, FACE)
    # Hands.
    line(15, 17, 15, 11, BLACK)
    line(16, 17, 20, 14, BLACK)
    for hour in range(12):
        angle = hour * math.pi / 6
        x = round(15.5 + 7 * math.sin(angle))
        y = round(17 - 7 * math.cos(angle))
        pixels[y][x] = GREEN
    # Shake strokes beside the feet, left and right, moved by the swing.
    line(2 + shake, 27, 4 + shake, 27, BLACK)
    line(2 + shake, 30, 4 + shake, 30, BLACK)
    line(27 - shake, 27, 29 - shake, 27, BLACK)
    line(27 - shake, 30, 29 - shake, 30, BLACK)
    return pixels


def write_png(name, pixels):
    png_canvas.write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), name), pixels)


write_png("Klingel1.png", draw(RED, -1))
write_png("Klingel2.png", draw(YELLOW, 0))
write_png("Klingel3.png", draw(BELL_GREEN, 1))
