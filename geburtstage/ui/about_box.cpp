// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"

#include "desktop/bring_forward.h"
#include "dialog_frame.h"
#include "gt_pictures.h"
#include "gt_settings.h"
#include "hints.h"
#include "widgets/form_helpers.h"
#include "widgets/link_label.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace geburtstage {

// Builds a fixed-size information dialog from a panel with product data, a link and an OK button.
// createPanel() has to run before the tab order is set, because it creates the link label. A mouse
// click, caught by the event filter, and the label's linkActivated signal both lead to
// wwwLabelClick(), which opens the home page. Messages from the receiver pass through
// messageArrived(), which turns a bring-forward request into the dialog's own signal.
TAboutBox::TAboutBox(WindowMessageReceiver& receiver, QWidget* parent) : QDialog(parent) {
    frameDialog(this, "AboutBox", infoJubelboteTitle);
    setFixedSize(298, 213);
    setToolTip("Infofenster");
    createPanel();

    OKBitBtn = new QPushButton(okGlyph(), "&OK", this);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setGeometry(111, 178, 77, 27);
    OKBitBtn->setDefault(true);
    setHint(OKBitBtn, "OK");
    connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Tab reaches the link after OK, which keeps the first focus.
    setTabOrder(OKBitBtn, wwwLabel);
    OKBitBtn->setFocus();
    connect(&receiver, &WindowMessageReceiver::messageArrived, this,
            [this](quint32 message, quint64 wParam, qint64) { messageArrived(message, wParam); });
}

// The widgets are children of InfoPanel, so their positions count from its corner: BildImage at 8,
// 8 lies at 16, 16 in the dialog.
void TAboutBox::createPanel() {
    InfoPanel = new QFrame(this);
    InfoPanel->setObjectName("InfoPanel");
    InfoPanel->setGeometry(8, 8, 281, 161);
    // A lowered outer and a raised inner edge: the etched frame of the panel.
    InfoPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    InfoPanel->setLineWidth(1);

    BildImage = new QLabel(InfoPanel);
    BildImage->setObjectName("BildImage");
    BildImage->setGeometry(8, 8, 89, 81);
    // The picture is stretched to 89 by 81 whatever its own size, without keeping its proportions.
    BildImage->setScaledContents(true);
    BildImage->setPixmap(programPicture());
    BildImage->setAccessibleName("Jubelbote");

    ProduktLabel = makeLabel(InfoPanel, "ProduktLabel", "Jubelbote", {128, 16});
    setHint(ProduktLabel, "Jubelbote");
    VersionLabel = makeLabel(InfoPanel, "VersionLabel", "Version 4.2", {128, 38});
    setHint(VersionLabel, "Version 4.2");
    HerstellerLabel = makeLabel(InfoPanel, "HerstellerLabel", "Copyright © Quendrix", {8, 104});

    KommentarLabel = makeLabel(InfoPanel, "KommentarLabel", "", {9, 120});
    KommentarLabel->setFont(pixelFont("MS Sans Serif", 11));
    KommentarLabel->setWordWrap(true);

    wwwLabel = new LinkLabel(InfoPanel);
    wwwLabel->setObjectName("wwwLabel");
    // Plain text gives QLabel no anchor to click, so the mouse is handled by the event filter
    // installed below.
    wwwLabel->setTextFormat(Qt::PlainText);
    // Only the host is shown; the click opens the whole address.
    wwwLabel->setText(homePage().host());
    wwwLabel->move(8, 128);
    wwwLabel->setFixedHeight(16);
    QFont link = pixelFont("Arial", 13);
    link.setUnderline(true);
    wwwLabel->setFont(link);
    // Comes after text and font, since the width is taken from both; the fixed height keeps it at
    // 16.
    wwwLabel->adjustSize();
    QPalette blue = wwwLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    wwwLabel->setPalette(blue);
    wwwLabel->setCursor(Qt::PointingHandCursor);
    setHint(wwwLabel, "Verbinden mit Pemos Homepage");
    wwwLabel->installEventFilter(this);
    connect(wwwLabel, &QLabel::linkActivated, this, &TAboutBox::wwwLabelClick);
}

// Acts when the left button is released and consumes that event, so the label does not handle it
// as well. Other events, and those of other objects, take the usual way through QDialog.
bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == wwwLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        wwwLabelClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Whether a browser opened is not examined.
void TAboutBox::wwwLabelClick() {
    QDesktopServices::openUrl(homePage());
}

// The dialog does not raise anything itself: it only passes the request on, and other messages are
// dropped.
void TAboutBox::messageArrived(quint32 message, quint64 wParam) {
    if (isBringForward(message, wParam))
        emit bringForward();
}

// Plain Escape presses OK, so the dialog ends as accepted, where QDialog by itself would reject.
// Escape with a modifier and other keys stay with QDialog.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OKBitBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace geburtstage
