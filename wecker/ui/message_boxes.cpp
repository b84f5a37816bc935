#include "message_boxes.h"

#include <QMessageBox>

void SystemMessageBoxes::inform(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, "Wecker", text, QMessageBox::Ok);
    box.exec();
}
