// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/single_instance.h"

#include <QString>

#include <memory>

// What a second start posts to the running copy's About window: come to the front.
constexpr quint32 bringForwardMessage = 0x8190;
constexpr quint64 bringForwardWParam = 99;

bool isBringForward(quint32 message, quint64 wParam);

// Claims the About window's title for this copy before any window exists. When
// another copy holds it, asks that one to come forward and returns null: this copy
// must end before it reads or writes anything. Listening first closes the gap
// between two starts at the same moment: both would find no window and both would run.
std::unique_ptr<WindowMessageReceiver> claimOrWake(const QString& title);
