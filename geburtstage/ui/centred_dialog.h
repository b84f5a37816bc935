// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace geburtstage {

// A modal dialog that comes up in the screen centre and runs its own show and
// hide steps: FormShow after it is shown, so it follows the dialog's own focus
// work; FormHide when the program hides it, not when the window manager does.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent = nullptr) : QDialog(parent) {}
    void setVisible(bool visible) override;

protected:
    void hideEvent(QHideEvent* event) override;
    virtual void FormShow() = 0;
    virtual void FormHide() = 0;
};

} // namespace geburtstage
