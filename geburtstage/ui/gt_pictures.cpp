// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_pictures.h"

#include <QString>

#include <map>

namespace geburtstage {

namespace {

const QString folder = ":/geburtstage/pictures/";

QString picture(const char* name) {
    return folder + name;
}

} // namespace

QIcon programIcon() {
    return QIcon(programPicture());
}

QPixmap programPicture() {
    return QPixmap(picture("Geburtstage.png"));
}

QIcon menuGlyph(MenuGlyph glyph) {
    static const std::map<MenuGlyph, const char*> glyphs = {
        {MenuGlyph::Symbol, "Glyph03Symbol.png"},   {MenuGlyph::Beenden, "Glyph05Beenden.png"},
        {MenuGlyph::Oeffnen, "Glyph07Oeffnen.png"}, {MenuGlyph::Checking, "Glyph09Checking.png"},
        {MenuGlyph::Eingabe, "Glyph10Eingabe.png"}, {MenuGlyph::Hilfe, "Glyph15Hilfe.png"},
        {MenuGlyph::Wecker, "Glyph16Wecker.png"},
    };
    // None and values without an entry give a null icon, so a menu item can go without a picture.
    const auto found = glyphs.find(glyph);
    return found == glyphs.end() ? QIcon() : QIcon(picture(found->second));
}

QIcon okGlyph() {
    return QIcon(picture("Ok.png"));
}

} // namespace geburtstage
