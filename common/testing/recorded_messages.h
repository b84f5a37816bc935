// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/message_box.h"

#include <QStringList>

// Records the messages a window would show, instead of blocking on a box.
class RecordedMessages : public MessageBoxes {
public:
    QStringList shown;
    void showMessage(const QString& text) override { shown.append(text); }
};
