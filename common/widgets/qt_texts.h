// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTranslator;

// Installs Qt's own German texts (key names such as "Strg", standard buttons, the
// file dialog, the context menus of text fields) from Debian's qt6-translations-l10n.
// The translator belongs to the application; null when the translations are missing,
// which leaves Qt's English.
QTranslator* loadGermanQtTexts();
