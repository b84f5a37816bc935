#pragma once

#include "package_description.h"
#include "start_folders.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The installer window: proposes a target folder for the package in the current
// folder and installs it on OK.
class TSetupForm : public QWidget {
    Q_OBJECT
public:
    // What tests replace: the wait between install steps and the start of the
    // installed program (program, working folder).
    struct Seams {
        std::function<void()> pause;
        std::function<void(const QString&, const QString&)> start;
    };

    TSetupForm();
    explicit TSetupForm(Seams seams);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Seams seams;
    PackageDescription package;
    StartFolders startFolders;

    void createControls();
    void FormCreate();
    void applyTexts(bool german);
    void ZielordnerEditExit();
    void AbbrBitBtnClick();
    void CloseTimerTimer();
    void OKBitBtnClick();
    void StartBitBtnClick();
};
