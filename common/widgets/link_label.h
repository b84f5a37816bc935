// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label that opens a page when clicked. Qt reads a label to a screen reader as
// text one cannot press; this one reads as a link under its text. Tab reaches it,
// the focus shows as a highlight behind the text, and Enter, the space bar and the
// screen reader's press activate it, through linkActivated, as a click on a link
// in its text does.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
