// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the main window goes to the background and comes back: the tray icon, the
// hide timer, and the clicks and keys that hide it or keep it open.

#include "gt_form.h"

#include "gt_pictures.h"
#include "sound/sound.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace geburtstage {

namespace {

const QString trayTip = "Geburtstage";

bool isLeftClick(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* widget = static_cast<QWidget*>(watched);
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

bool isMouseButtonEvent(QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

void TGTForm::createTrayIcon() {
    TrayIcon = new QSystemTrayIcon(programIcon(), this);
    TrayIcon->setObjectName("TrayIcon");
    TrayIcon->setToolTip(trayTip);
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TGTForm::TrayEvent);
    connect(HideTimer, &QTimer::timeout, this, &TGTForm::HideTimerTimer);
}

// Texts and pictures keep the window open; its background and the panels' frames
// send it away.
void TGTForm::routeClicks() {
    centralWidget()->installEventFilter(this);
    for (const PanelWidgets& panel : panels) {
        panel.box->installEventFilter(this);
        panel.label->installEventFilter(this);
        panel.image->installEventFilter(this);
    }
    for (QLabel* label : {Ende1Label, Ende2Label, Ende3Label, QuendrixLabel})
        label->installEventFilter(this);
}

bool TGTForm::eventFilter(QObject* watched, QEvent* event) {
    if (!isMouseButtonEvent(event))
        return QMainWindow::eventFilter(watched, event);
    const bool frame = watched == centralWidget() || qobject_cast<QGroupBox*>(watched);
    if (event->type() == QEvent::MouseButtonDblClick && frame)
        FormDblClick();
    else if (isLeftClick(watched, event))
        frame ? FormClick() : HeuteLabelClick();
    return true;
}

void TGTForm::machaus() {
    HideTimer->stop();
    clips.stopClip();
    if (music.mode() == MusicPlayer::Mode::Playing) {
        music.stop();
        music.close();
    }
}

void TGTForm::insymbol() {
    machaus();
    if (trayAreaAvailable()) {
        TrayIcon->show();
        hide();
    } else {
        showMinimized();
    }
}

void TGTForm::TrayEvent(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger)
        anzeigen(true);
}

void TGTForm::HideTimerTimer() {
    HideTimer->stop();
    insymbol();
}

void TGTForm::FormClick() {
    if (HideTimer->isActive())
        insymbol();
}

void TGTForm::FormDblClick() {
    insymbol();
}

void TGTForm::FormKeyPress() {
    if (HideTimer->isActive())
        insymbol();
}

void TGTForm::HeuteLabelClick() {
    machaus();
}

// Every key that types a character; shortcuts of the menus never get here.
void TGTForm::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyPress();
}

// The pop-up menu belongs to the client area, the status bar included; the main
// menu bar above it has none.
void TGTForm::contextMenuEvent(QContextMenuEvent* event) {
    if (menuWidget() && menuWidget()->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    PopupMenu->popup(event->globalPos());
}

} // namespace geburtstage
