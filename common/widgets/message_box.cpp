// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Qt places a box over its parent, and before the box has taken its final size;
// this one moves its frame to the middle of the screen once it has.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(pos() + screen->availableGeometry().center() - frameGeometry().center());
    }
};

} // namespace

// The window manager may hand the activation to another window once the box is
// gone; the control that had the keyboard gets it back, through its window's own
// activation, so no field takes it for the user coming back to it.
void showMessageBox(QWidget* parent, const QString& title, const QString& text) {
    const QPointer<QWidget> focused = QApplication::focusWidget();
    {
        CentredMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
    if (!focused || !focused->isVisible())
        return;
    QWidget* window = focused->window();
    if (window->focusWidget() != focused)
        return;
    window->activateWindow();
}

void SystemMessageBoxes::showMessage(const QString& text) {
    showMessageBox(window, title.isEmpty() ? QApplication::applicationName() : title, text);
}
