#pragma once

#include <QIcon>
#include <QPixmap>

namespace geburtstage {

// The pictures compiled into the birthday reminder; every resource path is named
// in gt_pictures.cpp.

// The program's own picture: window, tray icon and About window.
QIcon programIcon();
QPixmap programPicture();
// A menu glyph by its index in the menus' image list (3, 5, 7, 9, 10, 15, 16); an
// empty icon for any other index.
QIcon menuGlyph(int index);
// The tick on the OK buttons.
QIcon okGlyph();

} // namespace geburtstage
