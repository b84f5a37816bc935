// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_texts.h"

namespace setup {

// Holds the texts of the setup window in German and English. Each set is built on the first call
// and then handed out by reference. Entries are matched to the members of SetupTexts by position,
// and "&" marks a shortcut letter.
const SetupTexts& germanTexts() {
    static const SetupTexts texts = {
        {"Willkommen zum ", {}},
        {"Bitte beenden sie jetzt alle weiteren laufenden Anwendungen", {}},
        {"&Zielordner:", "Zielordner"},
        {"&Desktop:", QString::fromUtf8("Erzeuge eine Verknüpfung auf dem Desktop")},
        {"&Abbr.", "Setup abbrechen"},
        {"&OK", "Setup starten"},
        {"&Start", "App starten"},
    };
    return texts;
}

// Keep the order of the German set, and the welcome line's trailing space.
const SetupTexts& englishTexts() {
    static const SetupTexts texts = {
        {"Welcome to ", {}},
        {"Please cancel all other applications", {}},
        {"Des.&Folder:", "Destination folder"},
        {"&Desktop:", "Create a link on the desktop"},
        {"&Cancel", "Cancel setup"},
        {"&OK", "Start setup"},
        {"&Run", "Run application"},
    };
    return texts;
}

} // namespace setup
