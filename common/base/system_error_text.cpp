// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/system_error_text.h"

#include <cerrno>
#include <cstring>

namespace {

// Turns a system error into German, from either its number or the text the system gave for it.
// Both lookups walk the same table and fall back to the system's wording when no entry fits.
struct GermanText {
    int error;
    const char* text;
};

const GermanText germanTexts[] = {
    {ENOENT, "Datei oder Ordner nicht vorhanden"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Vorgang nicht erlaubt"},
    {EISDIR, "Ist ein Ordner"},
    {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
    {ENOSPC, "Kein Platz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent überschritten"},
    {EFBIG, "Datei zu groß"},
    {EROFS, "Dateisystem nur lesbar"},
    {EIO, "Ein- oder Ausgabefehler"},
    {ENAMETOOLONG, "Dateiname zu lang"},
    {ELOOP, "Zu viele symbolische Verknüpfungen"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien im System"},
    {ENOMEM, "Nicht genug Speicher"},
    {EBUSY, "Gerät oder Datei belegt"},
    {EWOULDBLOCK, "Von einem anderen Vorgang gesperrt"},
    {EEXIST, "Datei schon vorhanden"},
    {EINVAL, "Ungültiges Argument"},
};

QString systemText(int error) {
    // strerror answers in the encoding of the locale, while the table's texts are read as UTF-8.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString germanSystemError(int error) {
    for (const GermanText& german : germanTexts) {
        if (german.error == error)
            return QString::fromUtf8(german.text);
    }
    return systemText(error);
}

QString germanSystemError(const QString& text) {
    for (const GermanText& german : germanTexts) {
        // Each known number is turned into the system's text and compared, so the match needs the
        // locale in which the text was made: under English, "No such file or directory" finds
        // ENOENT.
        if (systemText(german.error) == text)
            return QString::fromUtf8(german.text);
    }
    return text;
}
