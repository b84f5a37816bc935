#include "eingabe_form.h"

TEingabeForm::TEingabeForm(QWidget* parent) : QDialog(parent) {
    setObjectName("EingabeForm");
    setWindowTitle("Eingabe");
}
