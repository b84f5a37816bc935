// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/bring_forward.h"

// Recognises the message that claimOrWake posts to a running copy; message and value must both
// match.
bool isBringForward(quint32 message, quint64 wParam) {
    return message == bringForwardMessage && wParam == bringForwardWParam;
}

std::unique_ptr<WindowMessageReceiver> claimOrWake(const QString& title) {
    auto receiver = std::make_unique<WindowMessageReceiver>();
    // A failed listen alone does not end this start: without a window of that title there is
    // nobody to wake, and the receiver is returned.
    if (!receiver->listen(title) && findWindow(title)) {
        postWindowMessage(title, bringForwardMessage, bringForwardWParam, 0);
        return nullptr;
    }
    return receiver;
}
