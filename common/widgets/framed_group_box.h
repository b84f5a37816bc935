// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// A group box drawn as the forms were designed: an etched frame whose top line runs
// through the middle of the caption's line, the caption on it near the left. Qt's
// own group box puts the frame below the caption, so content placed a line's height
// down would stick out above it.
class FramedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FramedGroupBox(QWidget* parent = nullptr);
    FramedGroupBox(const QString& title, QWidget* parent = nullptr);

    // The outer rectangle of the frame, in the box's coordinates.
    QRect frameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int captionLeft = 8;
};
