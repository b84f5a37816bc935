// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstall_form.h"

#include "rules/removal_run.h"
#include "widgets/form_helpers.h"
#include "widgets/installer_window.h"
#include "widgets/text_left_check_box.h"
#include "widgets/window_role.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace uninstall {

namespace {

constexpr int designWidth = 424;
constexpr int designHeight = 90;
constexpr int spareWidth = 30;
// At the design width this gives 424 - 9 - 75 = 340, the place Yes gets in createControls.
constexpr int okRightDistance = 9;

} // namespace

TUninstallForm::TUninstallForm(privileged::RootChannel& root, const QStringList& arguments)
    : TUninstallForm(root, arguments, Seams{}) {}

TUninstallForm::TUninstallForm(privileged::RootChannel& root, const QStringList& arguments,
                               Seams seams)
    : root(root), seams(std::move(seams)) {
    readAsWindow(this);
    createControls();
    FormCreate(arguments);
}

void TUninstallForm::createControls() {
    makeInstallerWindow(this, "Uninstall");
    resize(designWidth, designHeight);

    Frage12Label = new QLabel("Frage12", this);
    Frage12Label->move(8, 8);
    Frage34Label = new QLabel("Frage34", this);
    Frage34Label->move(8, 32);
    DatenCheckBox = new TextLeftCheckBox(this);
    DatenCheckBox->setGeometry(8, 56, 105, 17);

    AbbrBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), "", this);
    AbbrBitBtn->setGeometry(256, 56, 75, 25);
    // An auto-default button that has the focus takes Enter, so with the focus set on No below,
    // Enter answers No although Yes is the default button.
    AbbrBitBtn->setAutoDefault(true);
    OKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), "", this);
    OKBitBtn->setGeometry(340, 56, 75, 25);
    OKBitBtn->setDefault(true);

    CloseTimer = new QTimer(this);
    CloseTimer->setSingleShot(true);
    CloseTimer->setInterval(seams.closingPauseMs);

    escape = new QShortcut(Qt::Key_Escape, this);
    connect(AbbrBitBtn, &QPushButton::clicked, this, &TUninstallForm::AbbrBitBtnClick);
    connect(escape, &QShortcut::activated, this, &TUninstallForm::AbbrBitBtnClick);
    connect(OKBitBtn, &QPushButton::clicked, this, &TUninstallForm::OKBitBtnClick);
    connect(CloseTimer, &QTimer::timeout, this, &QWidget::close);
    AbbrBitBtn->setFocus();
}

void TUninstallForm::FormCreate(const QStringList& arguments) {
    data = readStartData(arguments);
    // Without permission to remove, Yes stays disabled and the window can only be closed.
    OKBitBtn->setEnabled(removalAllowed(data));
    texts = &uninstallTexts(data.german);
    applyTexts();
    Frage12Label->setText(frage12Text(*texts, data));
    // fitWidth measures the labels, so both must have taken the size of their new texts before it
    // runs.
    Frage12Label->adjustSize();
    Frage34Label->setText(frage34Text(*texts, data));
    Frage34Label->adjustSize();
    fitWidth();
}

// The hint is kept, as the window's design has it, but the window shows no hints:
// a status tip with no status bar.
void TUninstallForm::applyTexts() {
    DatenCheckBox->setText(texts->daten);
    DatenCheckBox->setStatusTip(texts->datenHint);
    AbbrBitBtn->setText(texts->nein);
    OKBitBtn->setText(texts->ja);
}

// The wider question line sets the width; never so narrow that Yes, which keeps
// its distance from the right edge, would cover No.
void TUninstallForm::fitWidth() {
    const int wider = std::max(Frage12Label->width(), Frage34Label->width());
    const int width = std::max(wider + spareWidth, designWidth);
    resize(width, designHeight);
    OKBitBtn->move(width - okRightDistance - OKBitBtn->width(), OKBitBtn->y());
    centreOnScreen(this);
}

void TUninstallForm::AbbrBitBtnClick() {
    close();
}

// Without a root side the machine's half would stay, and with the user's half gone
// the program could no longer be removed whole: nothing is removed then.
void TUninstallForm::OKBitBtnClick() {
    if (!root.isOpen()) {
        QMessageBox message(QMessageBox::NoIcon, "Uninstall", adminMessage, QMessageBox::Ok);
        message.setWindowFlag(Qt::WindowStaysOnTopHint);
        message.exec();
        return;
    }
    const bool daten = DatenCheckBox->isChecked();
    OKBitBtn->setEnabled(false);
    AbbrBitBtn->setEnabled(false);
    DatenCheckBox->setEnabled(false);
    escape->setEnabled(false);
    repaint();
    QApplication::processEvents();

    runRemoval(root, data, daten, [this] { repaint(); });

    Frage12Label->setText(closingText(*texts, data));
    Frage12Label->adjustSize();
    Frage34Label->setText("");
    CloseTimer->start();
}

} // namespace uninstall
