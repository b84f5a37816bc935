#pragma once

#include <QString>

class QWidget;

// Announces that the widget has come up to alert the user, under its name.
void announceAlert(QWidget* widget);
