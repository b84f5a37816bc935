// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/framed_group_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

// Paints the frame and the caption itself instead of leaving them to the style: paintEvent()
// etches the rectangle that frameRect() gives, then sets the caption over its top line.
FramedGroupBox::FramedGroupBox(QWidget* parent) : QGroupBox(parent) {}

FramedGroupBox::FramedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect FramedGroupBox::frameRect() const {
    // The etched line is two pixels thick: with a font 15 high it starts at 15 / 2 - 1 = 6 and
    // covers rows 6 and 7.
    const int top = fontMetrics().height() / 2 - 1;
    return rect().adjusted(0, top, 0, 0);
}

void FramedGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, frameRect(), palette(), true, 1, 0);
    if (title().isEmpty())
        return;
    const QRect caption(captionLeft, 0, fontMetrics().horizontalAdvance(title()),
                        fontMetrics().height());
    // Comes between frame and text: it wipes the piece of line that would otherwise run through
    // the letters.
    painter.fillRect(caption, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), foregroundRole());
}
