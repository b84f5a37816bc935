// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "centred_dialog.h"

#include "widgets/form_helpers.h"

#include <QHideEvent>

namespace geburtstage {

// Centres a dialog and runs its show step only on the change from hidden to visible, and its hide
// step only for hides the program itself causes.
void CentredDialog::setVisible(bool visible) {
    const bool showing = visible && !isVisible();
    if (showing)
        centreOnScreen(this);
    QDialog::setVisible(visible);
    if (showing)
        FormShow();
}

void CentredDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

} // namespace geburtstage
