// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QWidget;

// What a screen reader is told about a window, read through Qt's accessibility
// interface, the same one the AT-SPI bridge serves. Hidden parts are left out.

// The visible controls a user acts on (buttons, fields, check boxes, spin boxes,
// menu items) and the pictures that have neither a name nor a description, each as
// "role objectName".
QStringList unnamedControls(QWidget* window);

// The names, descriptions and values of every visible object below the window, in
// tree order.
QStringList accessibleTexts(QWidget* window);

// The visible objects in tree order, each as "role: name".
QStringList accessibleOutline(QWidget* window);
