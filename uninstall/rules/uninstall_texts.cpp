#include "uninstall_texts.h"

const UninstallTexts& germanTexts() {
    static const UninstallTexts texts{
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
    return texts;
}

const UninstallTexts& englishTexts() {
    static const UninstallTexts texts{
        "Uninstall ",  " ",           "and delete all files in folder ", " ?",
        " is deleted", "Delete data", "Delete temporary data",           "Yes",
        "No",
    };
    return texts;
}
