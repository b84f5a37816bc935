#include "edit_form.h"

TEditForm::TEditForm(QWidget* parent) : QDialog(parent) {
    setObjectName("EditForm");
    setWindowTitle("Edit");
}
