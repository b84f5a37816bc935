// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace setup {

// A control's text and hint in one language.
struct ElementText {
    QString caption;
    QString hint;
};

// The texts that change with the install language; the others are the same in
// both.
struct SetupTexts {
    ElementText willkommen;
    ElementText hinweis1;
    ElementText zielordner;
    ElementText desktop;
    ElementText abbr;
    ElementText ok;
    ElementText start;
};

const SetupTexts& germanTexts();
const SetupTexts& englishTexts();

inline const QString autostartCaption = QStringLiteral("Autostart:");
inline const QString autostartHint = QStringLiteral("Automatischer Programmstart");
inline const QString filecopyHint = QStringLiteral("File");
inline const QString adminMessage = QStringLiteral("Please run setup as administrator!");

} // namespace setup
