#pragma once

#include <QDialog>

class TGTForm;
class WindowMessageReceiver;

// The About window. Created last at start, it starts the main window's display
// timer, and by its title a second copy of the program finds this one and asks it
// to come forward.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(TGTForm& gtForm, QWidget* parent = nullptr);

private:
    TGTForm& GTForm;
    WindowMessageReceiver* receiver;

    void FormCreate();
    void messageArrived(quint32 message, quint64 wParam);
};
