#include "test_form.h"

TTestForm::TTestForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TestForm");
    setWindowTitle("Checking");
}
