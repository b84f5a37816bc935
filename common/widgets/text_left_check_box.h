// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

// A check box whose text starts at the control's left edge and whose box sits at
// its right edge, as the installer windows lay them out. The whole control takes
// clicks; a text too long for the space before the box is cut at the box.
class TextLeftCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TextLeftCheckBox(QWidget* parent = nullptr);
    TextLeftCheckBox(const QString& text, QWidget* parent = nullptr);

    // Where the box is drawn, in the control's coordinates.
    QRect boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    static constexpr int gapBeforeBox = 1;
};
