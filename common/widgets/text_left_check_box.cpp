// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/text_left_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TextLeftCheckBox::TextLeftCheckBox(QWidget* parent) : QCheckBox(parent) {}

TextLeftCheckBox::TextLeftCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {}

QRect TextLeftCheckBox::boxRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // Flush right, centred in height: a 13 x 13 indicator in a control of 77 x 17 starts at 64, 2
    // and ends in column 76, the last one.
    return {width() - w, (height() - h) / 2, w, h};
}

void TextLeftCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Keeps the style from mirroring the text in a right-to-left layout.
    option.direction = Qt::LeftToRight;

    QStyleOptionButton box = option;
    box.rect = boxRect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QStyleOptionButton label = option;
    // With the box at 64 the label takes columns 0 to 62, and column 63 stays free.
    label.rect = QRect(0, 0, box.rect.left() - gapBeforeBox, height());
    painter.save();
    // Cuts a long text before the box; the restore lifts the clip again.
    painter.setClipRect(label.rect);
    painter.drawControl(QStyle::CE_CheckBoxLabel, label);
    painter.restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // The frame hugs the text and is cut to the label, so it does not run into the box.
        focus.rect = fontMetrics()
                         .boundingRect(label.rect, Qt::AlignLeft | Qt::AlignVCenter, text())
                         .intersected(label.rect);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Replaces QCheckBox's own test, which goes by the style's layout and not by the one painted here.
bool TextLeftCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}
