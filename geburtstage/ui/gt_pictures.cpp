#include "gt_pictures.h"

#include <QString>

#include <map>

// The resources live in a static library, so they are registered by hand, from
// outside any namespace as the registration function is a global one.
static void registerPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(geburtstage_pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace geburtstage {

namespace {

const QString folder = ":/geburtstage/pictures/";

QString picture(const char* name) {
    registerPictures();
    return folder + name;
}

} // namespace

QIcon programIcon() {
    return QIcon(programPicture());
}

QPixmap programPicture() {
    return QPixmap(picture("Geburtstage.png"));
}

QIcon menuGlyph(int index) {
    static const std::map<int, const char*> glyphs = {
        {3, "Glyph03Symbol.png"},   {5, "Glyph05Beenden.png"},  {7, "Glyph07Oeffnen.png"},
        {9, "Glyph09Checking.png"}, {10, "Glyph10Eingabe.png"}, {15, "Glyph15Hilfe.png"},
        {16, "Glyph16Wecker.png"},
    };
    const auto found = glyphs.find(index);
    return found == glyphs.end() ? QIcon() : QIcon(picture(found->second));
}

QIcon okGlyph() {
    return QIcon(picture("Ok.png"));
}

} // namespace geburtstage
