#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders the birthday reminder's own pictures as plain PNG, without an imaging
library: the program picture (a birthday cake with three candles, 64 x 64) used
for the window, the tray icon and the About window, the 16 x 16 menu glyphs and
the tick of the OK buttons. Run from anywhere; writes beside itself."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_canvas  # noqa: E402

CLEAR = png_canvas.CLEAR
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (128, 128, 128, 255)
BLUE = (0, 0, 200, 255)
LIGHT_BLUE = (200, 220, 255, 255)
RED = (210, 0, 0, 255)
PINK = (250, 160, 200, 255)
CREAM = (255, 240, 200, 255)
BROWN = (150, 90, 40, 255)
YELLOW = (255, 215, 0, 255)
ORANGE = (255, 140, 0, 255)
GREEN = (0, 150, 0, 255)
FOLDER = (230, 180, 40, 255)
FOLDER_DARK = (160, 110, 0, 255)
WOOD = (220, 170, 90, 255)


class Canvas(png_canvas.Canvas):
    def disc(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        for x, y in self.line_points(x0, y0, x1, y1):
            for dx in range(width):
                for dy in range(width):
                    self.put(x + dx, y + dy, colour)

    def pattern(self, left, top, rows, colours):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch in colours:
                    self.put(left + x, top + y, colours[ch])

    def write(self, name):
        super().write(__file__, name)


def cake():
    c = Canvas(64)
    c.ellipse(31.5, 57, 29, 5, GREY)             # plate
    c.rect(8, 34, 55, 55, BROWN)                 # lower layer
    c.ellipse(31.5, 55, 23.5, 4, BROWN)
    c.rect(8, 40, 55, 44, CREAM)                 # cream between the layers
    c.ellipse(31.5, 34, 23.5, 5, PINK)           # icing
    for x in range(10, 54, 8):                   # icing running down
        c.ellipse(x + 2, 38, 2, 3, PINK)
    for i, x in enumerate((18, 31, 44)):
        c.rect(x, 14, x + 2, 32, [BLUE, RED, GREEN][i])
        c.line(x, 17, x + 2, 15, WHITE)
        c.line(x, 23, x + 2, 21, WHITE)
        c.ellipse(x + 1, 9, 2.2, 4, ORANGE)
        c.ellipse(x + 1, 10, 1, 2, YELLOW)
    return c


def glyph_symbol():
    """In den Hintergrund: a window with an arrow down into the tray."""
    c = Canvas(16)
    c.rect(1, 1, 11, 8, BLUE)
    c.rect(2, 3, 10, 7, WHITE)
    c.rect(0, 13, 15, 15, GREY)
    c.rect(11, 14, 13, 14, GREEN)
    c.line(12, 4, 12, 11, BLACK, 1)
    c.line(10, 9, 12, 11, BLACK)
    c.line(14, 9, 12, 11, BLACK)
    return c


def glyph_beenden():
    """Beenden: a red cross."""
    c = Canvas(16)
    c.line(2, 2, 12, 12, RED, 2)
    c.line(12, 2, 2, 12, RED, 2)
    return c


def glyph_oeffnen():
    """Öffnen: an open folder."""
    c = Canvas(16)
    c.rect(1, 3, 6, 4, FOLDER_DARK)
    c.rect(1, 4, 13, 13, FOLDER_DARK)
    c.rect(2, 5, 12, 12, FOLDER)
    for row in range(7, 14):
        shift = (row - 7) // 2
        c.line(4 - shift, row, 15 - shift, row, FOLDER if row < 13 else FOLDER_DARK)
    c.line(4, 7, 15, 7, FOLDER_DARK)
    return c


def glyph_checking():
    """Checking: a magnifying glass over a page of lines."""
    c = Canvas(16)
    c.rect(0, 0, 10, 13, GREY)
    c.rect(1, 1, 9, 12, WHITE)
    for y in (3, 5, 7, 9):
        c.line(2, y, 8, y, GREY)
    c.disc(9, 8, 4, BLACK)
    c.disc(9, 8, 2.8, LIGHT_BLUE)
    c.line(12, 11, 15, 14, BLACK, 2)
    return c


def glyph_eingabe():
    """Eingabe: a pencil writing."""
    c = Canvas(16)
    for i in range(9):
        c.line(4 + i, 11 - i, 5 + i, 12 - i, YELLOW)
        c.put(3 + i, 11 - i, ORANGE)
        c.put(5 + i, 13 - i, ORANGE)
    c.line(12, 1, 14, 3, RED, 2)
    c.line(2, 13, 3, 12, WOOD)
    c.put(1, 14, BLACK)
    c.line(6, 15, 14, 15, BLUE)
    return c


def glyph_hilfe():
    """Hilfe: a red question mark on a yellow disc."""
    c = Canvas(16)
    c.disc(7.5, 7.5, 7.4, YELLOW)
    c.pattern(4, 3, ["  ####  ",
                     " ##  ## ",
                     "     ## ",
                     "    ##  ",
                     "   ##   ",
                     "   ##   ",
                     "        ",
                     "   ##   ",
                     "   ##   "], {"#": RED})
    return c


def glyph_wecker():
    """Start Wecker: an alarm clock with two bells."""
    c = Canvas(16)
    c.disc(3.5, 3.5, 2.6, BLACK)
    c.disc(11.5, 3.5, 2.6, BLACK)
    c.line(4, 12, 2, 15, BLACK)
    c.line(11, 12, 13, 15, BLACK)
    c.disc(7.5, 8.5, 6, RED)
    c.disc(7.5, 8.5, 4.3, WHITE)
    c.line(7, 8, 7, 5, BLACK)
    c.line(8, 8, 10, 7, BLACK)
    return c


def tick():
    """The OK buttons' picture: a green tick."""
    c = Canvas(16)
    c.line(2, 8, 6, 12, GREEN, 2)
    c.line(6, 12, 13, 3, GREEN, 2)
    return c


cake().write("Geburtstage.png")
glyph_symbol().write("Glyph03Symbol.png")
glyph_beenden().write("Glyph05Beenden.png")
glyph_oeffnen().write("Glyph07Oeffnen.png")
glyph_checking().write("Glyph09Checking.png")
glyph_eingabe().write("Glyph10Eingabe.png")
glyph_hilfe().write("Glyph15Hilfe.png")
glyph_wecker().write("Glyph16Wecker.png")
tick().write("Ok.png")
