#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the alarm clock's own pictures: the clock at rest (blue face on silver
ground, 32 x 32) for the main window and the About window, the same clock on a
transparent ground as the program and tray icon, and the 16 x 16 menu pictures
(alarm clock, open folder, red question mark on a yellow disc, black cross).
Plain PNG written by hand, so no imaging library is needed. Run from anywhere;
writes beside itself."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_canvas  # noqa: E402

CLEAR = png_canvas.CLEAR
SILVER = (192, 192, 192, 255)
BLACK = (0, 0, 0, 255)
BLUE = (0, 0, 200, 255)
FACE = (200, 220, 255, 255)
BELL = (90, 90, 110, 255)
YELLOW = (255, 215, 0, 255)
RED = (220, 0, 0, 255)
FOLDER = (230, 180, 40, 255)
FOLDER_DARK = (160, 110, 0, 255)


class Canvas(png_canvas.Canvas):
    def line(self, x0, y0, x1, y1, colour, width=1):
        for x, y in self.line_points(x0, y0, x1, y1):
            for d in range(width):
                self.put(x + d, y, colour)

    def write(self, name):
        super().write(__file__, name)


def resting_clock(ground):
    c = Canvas(32, ground)
    c.disc(7.5, 7.5, 5.2, BLACK)
    c.disc(7.5, 7.5, 4.2, BELL)
    c.disc(23.5, 7.5, 5.2, BLACK)
    c.disc(23.5, 7.5, 4.2, BELL)
    c.line(13, 4, 18, 4, BLACK)
    c.line(15, 4, 15, 6, BLACK)
    c.line(9, 25, 6, 29, BLACK)
    c.line(22, 25, 25, 29, BLACK)
    c.disc(15.5, 17, 11, BLUE)
    c.disc(15.5, 17, 8.2, FACE)
    c.line(15, 17, 15, 11, BLACK)
    c.line(16, 17, 20, 14, BLACK)
    for hour in range(12):
        angle = hour * math.pi / 6
        c.put(round(15.5 + 7 * math.sin(angle)), round(17 - 7 * math.cos(angle)), BLUE)
    return c


def menu_clock():
    c = Canvas(16, CLEAR)
    c.disc(3.5, 3.5, 2.6, BLACK)
    c.disc(11.5, 3.5, 2.6, BLACK)
    c.line(4, 12, 2, 15, BLACK)
    c.line(11, 12, 13, 15, BLACK)
    c.disc(7.5, 8.5, 6, BLUE)
    c.disc(7.5, 8.5, 4.3, FACE)
    c.line(7, 8, 7, 5, BLACK)
    c.line(8, 8, 10, 7, BLACK)
    return c


def menu_folder():
    c = Canvas(16, CLEAR)
    c.rect(1, 3, 6, 4, FOLDER_DARK)
    c.rect(1, 4, 13, 13, FOLDER_DARK)
    c.rect(2, 5, 12, 12, FOLDER)
    # The open lid, tilted forward.
    for row in range(7, 14):
        shift = (row - 7) // 2
        c.line(4 - shift, row, 15 - shift, row, FOLDER if row < 13 else FOLDER_DARK)
    c.line(4, 7, 15, 7, FOLDER_DARK)
    return c


def menu_help():
    c = Canvas(16, CLEAR)
    c.disc(7.5, 7.5, 7.4, YELLOW)
    mark = ["  ####  ",
            " ##  ## ",
            "     ## ",
            "    ##  ",
            "   ##   ",
            "   ##   ",
            "        ",
            "   ##   ",
            "   ##   "]
    for y, row in enumerate(mark):
        for x, ch in enumerate(row):
            if ch == "#":
                c.put(x + 4, y + 3, RED)
    return c


def menu_cross():
    c = Canvas(16, CLEAR)
    c.line(2, 2, 13, 13, BLACK, 2)
    c.line(13, 2, 2, 13, BLACK, 2)
    return c


resting_clock(SILVER).write("Wecker.png")
resting_clock(CLEAR).write("WeckerSymbol.png")
menu_clock().write("MenuWecker.png")
menu_folder().write("MenuOrdner.png")
menu_help().write("MenuHilfe.png")
menu_cross().write("MenuBeenden.png")
