#pragma once

#include <QDialog>

// The check browser: the list line by line.
class TTestForm : public QDialog {
    Q_OBJECT
public:
    explicit TTestForm(QWidget* parent = nullptr);
};
