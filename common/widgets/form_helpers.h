// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// A font of the given family at a size in pixels, as the forms were laid out.
QFont pixelFont(const QString& family, int pixels, bool bold = true);

// A plain-text label at a fixed place, sized to its text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at);

// Puts the window in the middle of its screen's free area.
void centreOnScreen(QWidget* window);
