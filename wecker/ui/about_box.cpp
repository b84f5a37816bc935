// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box.h"

#include "desktop/bring_forward.h"
#include "weck_settings.h"
#include "widgets/form_helpers.h"
#include "widgets/link_label.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace wecker {

namespace {

// Builds the About window from fixed pixel positions and connects its three inputs: the OK button
// hides it, the link opens the home page, and a message from the receiver is passed on as
// bringForwardAsked if it is a bring-forward request. The window therefore has to exist, though
// not be visible, for a second start to be answered.
QLabel* label(const QString& name, const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->setToolTip(text);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(WindowMessageReceiver& receiver, QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(infoWeckerTitle);
    // CustomizeWindowHint switches off the default decorations, so title, system menu and close
    // button have to be named one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setToolTip("Infofenster");
    // No layout arranges the controls, so the size is fixed to match their coordinates.
    setFixedSize(298, 213);
    setFont(pixelFont("Arial", 13));

    // Positions of the panel's children count from its corner: the icon at 8, 8 sits at 16, 16 in
    // the window.
    auto* panel = new QFrame(this);
    panel->setGeometry(8, 8, 281, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setGeometry(8, 8, 89, 81);
    // Stretches the picture to the label's 89 × 81 pixels, whatever its own size.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(":/wecker/pictures/Wecker.png"));
    ProgramIcon->setAccessibleName("Wecker");
    ProductName = label("ProductName", "Wecker", panel, 128, 16);
    Version = label("Version", "Version 4.2", panel, 128, 38);
    Copyright = new QLabel("Copyright \u00a9 Quendrix", panel);
    Copyright->setObjectName("Copyright");
    Copyright->move(8, 104);
    Copyright->adjustSize();
    Comments = new QLabel(panel);
    Comments->setObjectName("Comments");
    Comments->setGeometry(9, 120, 264, 8);
    Comments->setWordWrap(true);

    const QUrl home = homePage();
    wwwLabel = new LinkLabel(panel);
    wwwLabel->setObjectName("wwwLabel");
    // Both values go into a single arg call, so a "%2" inside the address would not be taken for
    // the second placeholder. They are escaped because the label reads its text as HTML.
    wwwLabel->setText(QString("<a href=\"%1\" style=\"color: blue\">%2</a>")
                          .arg(home.toString().toHtmlEscaped(), home.host().toHtmlEscaped()));
    wwwLabel->setTextFormat(Qt::RichText);
    wwwLabel->setGeometry(8, 128, 180, 16);
    wwwLabel->setCursor(Qt::PointingHandCursor);
    wwwLabel->setToolTip("Verbinden mit Pemos Homepage");
    // The signal carries the link's address, but the slot takes none and asks homePage() again.
    connect(wwwLabel, &QLabel::linkActivated, this, &TAboutBox::wwwLabelClick);

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "&OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setGeometry(111, 178, 75, 25);
    OKButton->setToolTip("OK");
    // Enter presses OK from elsewhere in the dialog.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Tab reaches the link after OK, which keeps the first focus.
    setTabOrder(OKButton, wwwLabel);
    OKButton->setFocus();

    // Passing this as the context ends the connection when the window is destroyed, so the
    // receiver may outlive it. The third message value is not needed and is dropped here.
    connect(&receiver, &WindowMessageReceiver::messageArrived, this,
            [this](quint32 message, quint64 wParam, qint64) { messageArrived(message, wParam); });
}

void TAboutBox::OKButtonClick() {
    // Only hides the window: the object lives on and keeps listening for a second start.
    hide();
}

void TAboutBox::wwwLabelClick() {
    QDesktopServices::openUrl(homePage());
}

void TAboutBox::messageArrived(quint32 message, quint64 wParam) {
    // Other messages that reach the receiver are ignored.
    if (isBringForward(message, wParam))
        emit bringForwardAsked();
}

} // namespace wecker
