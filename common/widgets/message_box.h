#pragma once

#include <QString>

class QWidget;

// A modal box with the text and OK, centred on the screen. It belongs to the
// parent window, so it stays in front of one that stays on top. Returns when
// the user has closed it.
void showMessageBox(QWidget* parent, const QString& title, const QString& text);
