// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAction;
class QWidget;

namespace geburtstage {

// A hint of the form "short|long": the short part pops up over the control, the
// long part shows in the status bar. A hint without "|" is both.
void setHint(QWidget* widget, const QString& hint);
void setHint(QAction* action, const QString& hint);

} // namespace geburtstage
