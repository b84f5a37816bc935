// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// What a window draws inside the area, as a picture with the window's own
// background colour where nothing else is drawn.
inline QImage pictureOf(QWidget& window, const QRect& area) {
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb backgroundOf(const QWidget& widget) {
    return widget.palette().color(widget.backgroundRole()).rgb();
}

// The smallest rectangle holding every pixel that is not the background colour;
// empty when there is none.
inline QRect inkBounds(const QImage& picture, QRgb background) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The first row of one column that is not the background colour; -1 when none is.
inline int firstInkRow(const QImage& picture, int column, QRgb background) {
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.pixel(column, y) != background)
            return y;
    }
    return -1;
}
