// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_frame.h"

#include "widgets/form_helpers.h"

#include <QDialog>

namespace geburtstage {

// Gives a dialog its common frame. The flags replace all earlier ones, and Qt hides a widget whose
// flags change, so call this before the dialog is shown.
void frameDialog(QDialog* dialog, const QString& objectName, const QString& title) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setFont(pixelFont("Arial", 13));
}

} // namespace geburtstage
