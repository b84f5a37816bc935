// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/entry_merge.h"

#include <QFont>
#include <QRect>

namespace geburtstage {

// The main window's font, which its panels' texts inherit.
QFont gtFormFont();

// Where a panel draws its day's text, in the panel.
constexpr QRect panelTextRect{8, 16, 113, 153};

// Whether a panel draws the whole text, wrapped at its words as the panel's label
// wraps it.
bool panelDrawsWhole(const QString& text);

// An entry line fits when the panels, in the year given, draw its text whole.
LineFitsPerThread panelLineFits(int year);

} // namespace geburtstage
