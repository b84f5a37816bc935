// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"
#include "rules/start_data.h"
#include "rules/uninstall_texts.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QShortcut;
class QTimer;

namespace uninstall {

// The uninstaller window: asks whether the program named by the arguments is to
// be removed, and removes it on Yes.
class TUninstallForm : public QWidget {
    Q_OBJECT
public:
    // What tests replace: how long the closing line shows.
    struct Seams {
        int closingPauseMs = 2000;
    };

    // The root side does what needs root; the window and all else run as the user.
    TUninstallForm(privileged::RootChannel& root, const QStringList& arguments);
    TUninstallForm(privileged::RootChannel& root, const QStringList& arguments, Seams seams);

    QLabel* Frage12Label;
    QLabel* Frage34Label;
    QCheckBox* DatenCheckBox;
    QPushButton* AbbrBitBtn;
    QPushButton* OKBitBtn;
    QTimer* CloseTimer;

private:
    privileged::RootChannel& root;
    Seams seams;
    StartData data;
    const UninstallTexts* texts = nullptr;
    QShortcut* escape = nullptr;

    void createControls();
    void FormCreate(const QStringList& arguments);
    void applyTexts();
    void fitWidth();
    void AbbrBitBtnClick();
    void OKBitBtnClick();
};

} // namespace uninstall
