#pragma once

#include <QWidget>

// The table editor "Weckzeiten". While it is visible the alarm check pauses.
class TEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TEditForm(QWidget* parent = nullptr);
};
