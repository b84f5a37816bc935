#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// The plain message boxes of the alarm clock, behind a seam so window tests can
// read what would have been shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the text and returns when the user has closed the box.
    virtual void inform(const QString& text) = 0;
};

// A box centred on the screen, titled with the program's name. It belongs to the
// main window, which stays on top of every window without a part in it.
class SystemMessageBoxes : public MessageBoxes {
public:
    void setWindow(QWidget* mainWindow) { window = mainWindow; }
    void inform(const QString& text) override;

private:
    QPointer<QWidget> window;
};
