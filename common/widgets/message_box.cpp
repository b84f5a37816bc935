#include "widgets/message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// Qt places a box over its parent, and before the box has taken its final size;
// this one moves its frame to the middle of the screen once it has.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(pos() + screen->availableGeometry().center() - frameGeometry().center());
    }
};

} // namespace

void showMessageBox(QWidget* parent, const QString& title, const QString& text) {
    CentredMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

void SystemMessageBoxes::showMessage(const QString& text) {
    showMessageBox(window, title.isEmpty() ? QApplication::applicationName() : title, text);
}
