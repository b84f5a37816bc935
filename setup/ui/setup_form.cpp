// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_form.h"

#include "install_run.h"
#include "setup_texts.h"
#include "target_folder.h"

#include "desktop/process_start.h"
#include "widgets/form_helpers.h"
#include "widgets/installer_window.h"
#include "widgets/text_left_check_box.h"
#include "widgets/window_role.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace setup {

// The progress line repaints at once: a step's copy blocks the window until it
// is done, and its text belongs on the screen while it runs.
class ProgressLine : public InstallProgress {
public:
    // The label is only borrowed; the window owns it as a child widget.
    explicit ProgressLine(QLabel* label) : label(label) {}
    void show(const QString& text) override {
        label->setText(text);
        label->repaint();
    }

private:
    QLabel* label;
};

namespace {

TSetupForm::Seams realSeams() {
    TSetupForm::Seams seams;
    // The program is started with an empty argument list; the pause between steps keeps its
    // default.
    seams.start = [](const QString& program, const QString& folder) {
        startProcess(program, {}, folder);
    };
    return seams;
}

// A context menu or another window takes the focus only for a while; the field
// is left when the focus moves to another control of the window.
bool leavesTheField(QEvent* event) {
    // The cast is unchecked, so this may be called for focus events only; eventFilter tests the
    // type first.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void setText(QLabel* label, const ElementText& text) {
    label->setText(text.caption);
    label->setToolTip(text.hint);
}

void setText(QAbstractButton* button, const ElementText& text) {
    button->setText(text.caption);
    button->setToolTip(text.hint);
}

} // namespace

TSetupForm::TSetupForm(privileged::RootChannel& root) : TSetupForm(root, realSeams()) {}

// The controls must exist before FormCreate fills them with texts and folders.
TSetupForm::TSetupForm(privileged::RootChannel& root, Seams seams)
    : root(root), seams(std::move(seams)) {
    readAsWindow(this);
    createControls();
    FormCreate();
}

// Defined here, where InstallRun and ProgressLine are complete types; the header only declares
// them, and the unique_ptr members need the full types to delete them.
TSetupForm::~TSetupForm() = default;

void TSetupForm::createControls() {
    makeInstallerWindow(this, "Setup");
    setFixedSize(424, 152);

    WillkommenLabel = new QLabel(this);
    WillkommenLabel->move(8, 8);
    Hinweis1Label = new QLabel(this);
    Hinweis1Label->setGeometry(8, 32, 394, 16);
    ZielordnerLabel = new QLabel(this);
    ZielordnerLabel->move(8, 56);
    // This text stands unless FormCreate finds a program files folder in the store.
    ZielordnerEdit = new QLineEdit(designFolderText(), this);
    ZielordnerEdit->setGeometry(96, 56, 306, 24);
    // Lets eventFilter see the field's keys and focus changes before the field does.
    ZielordnerEdit->installEventFilter(this);
    ZielordnerLabel->setBuddy(ZielordnerEdit);

    DesktopCheckBox = new TextLeftCheckBox(this);
    DesktopCheckBox->setGeometry(8, 88, 77, 17);
    DesktopCheckBox->setChecked(true);
    FilecopyLabel = new QLabel("     ", this);
    FilecopyLabel->setGeometry(96, 88, 306, 16);
    FilecopyLabel->setAutoFillBackground(true);
    FilecopyLabel->setToolTip(filecopyHint);
    AutostartCheckBox = new TextLeftCheckBox(autostartCaption, this);
    AutostartCheckBox->setGeometry(8, 112, 77, 17);
    AutostartCheckBox->setToolTip(autostartHint);

    AbbrBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "", this);
    AbbrBitBtn->setGeometry(160, 112, 75, 25);
    OKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "", this);
    OKBitBtn->setGeometry(240, 112, 75, 25);
    StartBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), "", this);
    StartBitBtn->setGeometry(328, 112, 75, 25);
    StartBitBtn->setEnabled(false);

    // This timer repeats, so CloseTimerTimer has to stop it.
    CloseTimer = new QTimer(this);
    CloseTimer->setInterval(500);
    StepTimer = new QTimer(this);
    StepTimer->setObjectName("StepTimer");
    // Single shot, so the pause starts anew after a step has ended, however long that step took.
    StepTimer->setSingleShot(true);
    StepTimer->setInterval(seams.stepPauseMs);
    progress = std::make_unique<ProgressLine>(FilecopyLabel);

    connect(AbbrBitBtn, &QPushButton::clicked, this, &TSetupForm::AbbrBitBtnClick);
    // A plain QWidget, unlike a QDialog, does not react to Escape by itself.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &TSetupForm::AbbrBitBtnClick);
    connect(OKBitBtn, &QPushButton::clicked, this, &TSetupForm::OKBitBtnClick);
    connect(StartBitBtn, &QPushButton::clicked, this, &TSetupForm::StartBitBtnClick);
    connect(CloseTimer, &QTimer::timeout, this, &TSetupForm::CloseTimerTimer);
    connect(StepTimer, &QTimer::timeout, this, &TSetupForm::StepTimerTimer);

    centreOnScreen(this);
    AbbrBitBtn->setFocus();
}

void TSetupForm::FormCreate() {
    startFolders = readStartFolders();
    if (startFolders.programFiles)
        ZielordnerEdit->setText(*startFolders.programFiles);
    // Must come before the package is read: the welcome text is extended below, and setting the
    // texts later would wipe that out.
    applyTexts(startFolders.german);

    // The relative name means the current folder, so setup depends on where it was started.
    const std::optional<PackageDescription> read = readSetupIni("Setup.ini");
    if (read) {
        package = *read;
        // The composed part brings its own leading slash: "/opt" and "Geb" give
        // "/opt/Quendrix/Geb/".
        ZielordnerEdit->setText(ZielordnerEdit->text() +
                                composeProgramFolder(package.programmOrdner));
        setWindowTitle(package.programmName + " Setup");
        WillkommenLabel->setText(WillkommenLabel->text() + " Quendrix " + package.programmName +
                                 " Setup");
    } else {
        // Without a package the window shows only briefly and closes at the first tick, after 500
        // ms.
        CloseTimer->start();
    }
    // Size and tooltips are taken from the labels only now that their texts are final.
    WillkommenLabel->adjustSize();
    WillkommenLabel->setToolTip(WillkommenLabel->text());
    Hinweis1Label->setToolTip(Hinweis1Label->text());
    ZielordnerEdit->setToolTip(ZielordnerLabel->toolTip());
    // If the package does not ask for autostart, the box is hidden and unchecked, so the install
    // choice carries false.
    AutostartCheckBox->setVisible(package.autostart);
    AutostartCheckBox->setChecked(package.autostart);
}

void TSetupForm::applyTexts(bool german) {
    const SetupTexts& texts = german ? germanTexts() : englishTexts();
    setText(WillkommenLabel, texts.willkommen);
    setText(Hinweis1Label, texts.hinweis1);
    setText(ZielordnerLabel, texts.zielordner);
    ZielordnerLabel->adjustSize();
    setText(DesktopCheckBox, texts.desktop);
    setText(AbbrBitBtn, texts.abbr);
    setText(OKBitBtn, texts.ok);
    setText(StartBitBtn, texts.start);
}

bool TSetupForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ZielordnerEdit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus sends the field a FocusOut, which normalises its text.
                // Returning true swallows the key, so Enter in the field does not start the
                // install by itself.
                OKBitBtn->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && leavesTheField(event)) {
            ZielordnerEditExit();
        } else if (event->type() == QEvent::FocusIn) {
            // Put off until the event loop runs again, because QLineEdit may select its text while
            // handling this very event, after the filter; deselecting at once would be undone.
            QTimer::singleShot(0, ZielordnerEdit, &QLineEdit::deselect);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A close asked for while the install runs waits for its end, so that no run is
// cut off between two steps.
void TSetupForm::closeEvent(QCloseEvent* event) {
    if (run) {
        // The wish is kept here and carried out by installFinished.
        closeAfterRun = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TSetupForm::ZielordnerEditExit() {
    ZielordnerEdit->setText(normaliseFolderField(ZielordnerEdit->text()));
}

void TSetupForm::AbbrBitBtnClick() {
    // Goes through closeEvent, so cancelling during an install also waits for its end.
    close();
}

void TSetupForm::CloseTimerTimer() {
    CloseTimer->stop();
    close();
}

// The run goes one step per tick of the step timer; the window answers between
// the steps.
void TSetupForm::OKBitBtnClick() {
    // A run exists from here until installFinished drops it, so a second click in between does
    // nothing.
    if (run)
        return;
    // The proposed folder was set by code and may never have lost the focus, so it is normalised
    // here before the run gets it.
    ZielordnerEditExit();
    const InstallChoice choice{package,
                               ZielordnerEdit->text(),
                               startFolders.commonPrograms,
                               startFolders.commonDesktop,
                               AutostartCheckBox->isChecked(),
                               DesktopCheckBox->isChecked()};
    run = std::make_unique<InstallRun>(choice, *progress, root);
    // Keeps the shown folder equal to the one being installed to while the window answers between
    // steps.
    ZielordnerEdit->setReadOnly(true);
    // The first step runs at once; the timer only paces the later ones.
    StepTimerTimer();
}

void TSetupForm::StepTimerTimer() {
    // True means there is more to do; otherwise the result is ready to be read.
    if (run->step())
        StepTimer->start();
    else
        installFinished();
}

void TSetupForm::installFinished() {
    // Read before the reset, which destroys the run that holds the result.
    const bool ok = run->succeeded();
    // Must come before close() below, because closeEvent refuses to close while a run exists. It
    // also lets OK start a new install after a failure.
    run.reset();
    ZielordnerEdit->setReadOnly(false);
    // Follows the latest run, so a failed repeat locks the button again.
    StartBitBtn->setEnabled(ok);
    if (!ok) {
        QMessageBox message(QMessageBox::NoIcon, "Setup", adminMessage, QMessageBox::Ok);
        message.setWindowFlag(Qt::WindowStaysOnTopHint);
        // Blocks until the user answers, so a close that was put off happens only after the
        // message.
        message.exec();
    }
    if (closeAfterRun)
        close();
}

void TSetupForm::StartBitBtnClick() {
    const QString folder = ZielordnerEdit->text();
    QDir::setCurrent(folder);
    // The parts are joined without a separator, so this relies on the slash at the end of the
    // folder: "/opt/Quendrix/Geb/" and "Geburtstage".
    seams.start(folder + package.programmExe, folder);
    // Setup closes itself about half a second after the start.
    CloseTimer->start();
}

} // namespace setup
