#include "countdown_form.h"

TCountdownForm::TCountdownForm(QWidget* parent) : QDialog(parent) {
    setObjectName("CountdownForm");
    setWindowTitle("Countdown");
}
