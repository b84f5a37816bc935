// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/form_helpers.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

// Builds the pieces of forms laid out in pixels: fonts, labels and the window's starting place. A
// label belongs to the parent it is given, which deletes it.
QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Keeps Qt from reading markup in the text, and must precede adjustSize(), which measures the
    // text as it will be shown.
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // A 400x300 window on a free area of 1920x1040 at the origin goes to 959-199, 519-149, that is
    // 760, 370. Without any screen it stays where it is.
    if (screen)
        window->move(screen->availableGeometry().center() - window->rect().center());
}
