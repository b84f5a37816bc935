// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/form_helpers.h"

#include <QWidget>

// The frame Setup and Uninstall share: a dialog kept on top, with a title, a
// system menu and a close button, in bold Arial of 13 pixels.
inline void makeInstallerWindow(QWidget* window, const QString& title) {
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint);
    window->setWindowTitle(title);
    window->setFont(pixelFont("Arial", 13));
}
