#include "message_boxes.h"

#include <QApplication>
#include <QMessageBox>

void SystemMessageBoxes::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}
