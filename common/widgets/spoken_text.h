#pragma once

#include <QString>

class QLabel;
class QWidget;

// Qt tells a screen reader of a label's new text only while the label has the
// focus; these tell it at once, as a live region would, for texts that change on
// their own (a countdown, an alarm's message).

// Sets the label's text and announces it as the label's new name.
void setSpokenText(QLabel* label, const QString& text);

// Announces that the widget has come up to alert the user, under its name.
void announceAlert(QWidget* widget);
