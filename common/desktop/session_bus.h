// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <chrono>

// Whether the bus at the address takes a connection and answers its first call
// within the wait. A bus that takes the connection and then says nothing holds the
// thread that connects for good.
bool busAnswers(const QByteArray& address, std::chrono::milliseconds wait);

// A session bus that does not answer in time counts as none from now on, so that no
// later use of it, the tray's and the notifications' among them, holds the window
// up. Runs before anything of the program uses the bus.
void dropSilentSessionBus();
