// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace geburtstage {

// The help window: a fixed help text the user may type into; nothing typed is
// kept beyond the run.
class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

protected:
    // Esc presses OK, as Enter does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* HilfeMemo;
    QPushButton* OKBitBtn;
};

} // namespace geburtstage
