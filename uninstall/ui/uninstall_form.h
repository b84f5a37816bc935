#pragma once

#include "rules/start_data.h"
#include "rules/uninstall_texts.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The uninstaller window: asks whether the program named by the arguments is to
// be removed, and removes it on Yes.
class TUninstallForm : public QWidget {
    Q_OBJECT
public:
    // What tests replace: the wait while the closing line shows.
    struct Seams {
        std::function<void()> closingPause;
    };

    explicit TUninstallForm(const QStringList& arguments);
    TUninstallForm(const QStringList& arguments, Seams seams);

    QLabel* Frage12Label;
    QLabel* Frage34Label;
    QCheckBox* DatenCheckBox;
    QPushButton* AbbrBitBtn;
    QPushButton* OKBitBtn;

private:
    Seams seams;
    StartData data;
    const UninstallTexts* texts = nullptr;

    void createControls();
    void FormCreate(const QStringList& arguments);
    void applyTexts();
    void fitWidth();
    void AbbrBitBtnClick();
    void OKBitBtnClick();
};
