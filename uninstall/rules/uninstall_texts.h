// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace uninstall {

// The uninstaller's texts in one language: the pieces of the two question lines
// and of the closing line, and the captions of the window's controls.
struct UninstallTexts {
    QString frage1Before;
    QString frage1After;
    QString frage2Before;
    QString frage2After;
    QString closingAfter;
    QString daten;
    QString datenHint;
    QString ja;
    QString nein;
};

const UninstallTexts& uninstallTexts(bool german);

// In both languages, as Setup's, when there is no root side to remove with.
inline const QString adminMessage = QStringLiteral("Please run uninstall as administrator!");

} // namespace uninstall
