#pragma once

#include "widgets/message_box.h"

#include <QStringList>

// Records the messages a window would show, instead of blocking on a box.
class RecordedMessages : public MessageBoxes {
public:
    QStringList shown;
    void showMessage(const QString& text) override { shown.append(text); }
};
