/*
 * Shows messages in a parentless box titled with the application's name.
 */
#include "message_boxes.h"

#include "widgets/message_box.h"

#include <QApplication>

void SystemMessageBoxes::showMessage(const QString& text) {
    showMessageBox(nullptr, QApplication::applicationName(), text);
}
