// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;

namespace geburtstage {

// What every dialog of the reminder has: its name, its title, a title bar with the
// close button alone, and the forms' font.
void frameDialog(QDialog* dialog, const QString& objectName, const QString& title);

} // namespace geburtstage
