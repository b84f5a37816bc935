// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "channel.h"
#include "package_description.h"
#include "start_folders.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace setup {

class InstallRun;
class ProgressLine;

// The installer window: proposes a target folder for the package in the current
// folder and installs it on OK, a step per tick of StepTimer so that the window
// keeps answering while the progress line shows each step for a while.
class TSetupForm : public QWidget {
    Q_OBJECT
public:
    // What tests replace: the pause between install steps and the start of the
    // installed program (program, working folder).
    struct Seams {
        int stepPauseMs = 500;
        std::function<void(const QString&, const QString&)> start;
    };

    // The root side does what needs root; the window and all else run as the user.
    explicit TSetupForm(privileged::RootChannel& root);
    TSetupForm(privileged::RootChannel& root, Seams seams);
    ~TSetupForm() override;

    QLabel* WillkommenLabel;
    QLabel* Hinweis1Label;
    QLabel* ZielordnerLabel;
    QLineEdit* ZielordnerEdit;
    QCheckBox* DesktopCheckBox;
    QLabel* FilecopyLabel;
    QCheckBox* AutostartCheckBox;
    QPushButton* AbbrBitBtn;
    QPushButton* OKBitBtn;
    QPushButton* StartBitBtn;
    QTimer* CloseTimer;
    QTimer* StepTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    privileged::RootChannel& root;
    Seams seams;
    PackageDescription package;
    StartFolders startFolders;
    std::unique_ptr<ProgressLine> progress;
    std::unique_ptr<InstallRun> run;
    bool closeAfterRun = false;

    void createControls();
    void FormCreate();
    void applyTexts(bool german);
    void ZielordnerEditExit();
    void AbbrBitBtnClick();
    void CloseTimerTimer();
    void OKBitBtnClick();
    void StepTimerTimer();
    void installFinished();
    void StartBitBtnClick();
};

} // namespace setup
