// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

namespace geburtstage {

// The pictures compiled into the birthday reminder; every resource path is named
// in gt_pictures.cpp.

// The program's own picture: window, tray icon and About window.
QIcon programIcon();
QPixmap programPicture();
// The glyphs of the menus, by their index in the menus' image list.
enum class MenuGlyph {
    None = 0,
    Symbol = 3,
    Beenden = 5,
    Oeffnen = 7,
    Checking = 9,
    Eingabe = 10,
    Hilfe = 15,
    Wecker = 16,
};

// The menu glyph's picture; an empty icon for None.
QIcon menuGlyph(MenuGlyph glyph);
// The tick on the OK buttons.
QIcon okGlyph();

} // namespace geburtstage
