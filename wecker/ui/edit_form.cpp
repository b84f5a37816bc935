#include "edit_form.h"

TEditForm::TEditForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle("Weckzeiten");
    resize(384, 262);
}
