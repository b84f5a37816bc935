#pragma once

#include <QDialog>

// The list editor: the raw event list.
class TEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditForm(QWidget* parent = nullptr);
};
