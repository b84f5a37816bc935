/*
 * Forwards the text to showMessageBox, with a null window once the main window is destroyed.
 */
#include "message_boxes.h"

#include "widgets/message_box.h"

void SystemMessageBoxes::inform(const QString& text) {
    showMessageBox(window, "Wecker", text);
}
