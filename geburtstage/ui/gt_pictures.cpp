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

QIcon menuGlyph(MenuGlyph glyph) {
    static const std::map<MenuGlyph, const char*> glyphs = {
        {MenuGlyph::Symbol, "Glyph03Symbol.png"},   {MenuGlyph::Beenden, "Glyph05Beenden.png"},
        {MenuGlyph::Oeffnen, "Glyph07Oeffnen.png"}, {MenuGlyph::Checking, "Glyph09Checking.png"},
        {MenuGlyph::Eingabe, "Glyph10Eingabe.png"}, {MenuGlyph::Hilfe, "Glyph15Hilfe.png"},
        {MenuGlyph::Wecker, "Glyph16Wecker.png"},
    };
    const auto found = glyphs.find(glyph);
    return found == glyphs.end() ? QIcon() : QIcon(picture(found->second));
}

QIcon okGlyph() {
    return QIcon(picture("Ok.png"));
}

} // namespace geburtstage
