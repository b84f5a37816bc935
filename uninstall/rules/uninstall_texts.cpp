// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstall_texts.h"

namespace uninstall {

namespace {

// Holds the window's texts in German and English and hands out one set by reference. The strings
// are matched to the struct's fields by position, so both lists must keep its order.
const UninstallTexts germanTexts{
    "Soll ",
    QString::fromUtf8(" vollständig entfernt werden"),
    "und alle Dateien im Ordner ",
    QString::fromUtf8(" gelöscht werden ?"),
    " wurde entfernt",
    QString::fromUtf8("Daten löschen"),
    QString::fromUtf8("Temporäre Daten löschen"),
    "&Ja",
    "&Nein",
};

const UninstallTexts englishTexts{
    "Uninstall ",  " ",           "and delete all files in folder ", " ?",
    " is deleted", "Delete data", "Delete temporary data",           "Yes",
    "No",
};

} // namespace

const UninstallTexts& uninstallTexts(bool german) {
    // Both sets live until the program ends, so the form may keep a pointer.
    return german ? germanTexts : englishTexts;
}

} // namespace uninstall
