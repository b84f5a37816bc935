// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testing/ink.h"
#include "widgets/text_left_check_box.h"

#include <QCheckBox>
#include <QString>

// What a control draws, in the window's coordinates.
inline QRect inkOn(QWidget& window, const QWidget* control) {
    return inkBounds(pictureOf(window, control->geometry()), backgroundOf(window))
        .translated(control->pos());
}

// Whether the box's whole text fits before the box.
inline bool textFitsBesideBox(const QCheckBox* box) {
    const auto* textLeft = qobject_cast<const TextLeftCheckBox*>(box);
    return textLeft && box->fontMetrics().horizontalAdvance(QString(box->text()).remove('&')) <
                           textLeft->boxRect().left();
}
