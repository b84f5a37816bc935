// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// A modal box with the text and OK, centred on the screen. It belongs to the
// parent window, so it stays in front of one that stays on top. Returns when
// the user has closed it, with the keyboard focus back where it was.
void showMessageBox(QWidget* parent, const QString& title, const QString& text);

// The programs' own plain messages, behind a seam so window tests can read what
// would have been shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the text and returns when the user has closed the box.
    virtual void showMessage(const QString& text) = 0;
};

// Boxes titled with the given title, or the program's name when it is empty. They
// belong to the window set with setWindow, if any.
class SystemMessageBoxes : public MessageBoxes {
public:
    explicit SystemMessageBoxes(const QString& title = {}) : title(title) {}
    void setWindow(QWidget* mainWindow) { window = mainWindow; }
    void showMessage(const QString& text) override;

private:
    QString title;
    QPointer<QWidget> window;
};
