#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TWeckForm;
class WindowMessageReceiver;

// The About window "Info Wecker". By its title a second start finds this copy,
// and the message it posts brings the main window to the front. Shown without
// being modal.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The receiver already listens under the window's title (claimInfoWecker).
    TAboutBox(TWeckForm& weckForm, WindowMessageReceiver& receiver, QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* wwwLabel;
    QPushButton* OKButton;

public slots:
    void OKButtonClick();
    void wwwLabelClick();

private:
    TWeckForm& weckForm;

    void messageArrived(quint32 message, quint64 wParam);
};

// Claims the About window's title for this copy. When another alarm clock holds
// it, asks that one to come to the front and returns false: this copy must end
// before it reads or writes anything.
bool claimInfoWecker(WindowMessageReceiver& receiver);
