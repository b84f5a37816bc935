// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace wecker {

// The help window: fixed text the user may type into; nothing of it is saved.
// Shown without being modal.
class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

public slots:
    void OKBitBtnClick();

private:
    QPlainTextEdit* Memo;
    QPushButton* OKBitBtn;
};

// The help text, line by line.
QStringList weckerHelpText();

} // namespace wecker
