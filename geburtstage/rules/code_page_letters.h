// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// The text as the list's code page can hold it without turning anything into "?":
// a Latin letter the code page lacks is written without its marks (Ł as L, ę as e,
// ő as o), any other character the code page lacks is left out.
QString codePageLetters(const QString& text);

} // namespace geburtstage
