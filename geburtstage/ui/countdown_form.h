#pragma once

#include <QDialog>

// The countdown dialog: the moment and text of the countdown.
class TCountdownForm : public QDialog {
    Q_OBJECT
public:
    explicit TCountdownForm(QWidget* parent = nullptr);
};
