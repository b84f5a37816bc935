#pragma once

#include <QDialog>

// The entry dialog: adds, changes and deletes entries.
class TEingabeForm : public QDialog {
    Q_OBJECT
public:
    explicit TEingabeForm(QWidget* parent = nullptr);
};
