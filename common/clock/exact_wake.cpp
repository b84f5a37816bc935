// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/exact_wake.h"

#include <QSocketNotifier>

#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

// Holds a monotonic timerfd whose expiry makes a socket notifier fire and so wakes the event loop;
// the handler only empties the timer. Without a timerfd the object stays inert.
ExactWake::ExactWake(QObject* parent) : QObject(parent) {
    fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ExactWake::drain);
}

ExactWake::~ExactWake() {
    if (fd >= 0)
        ::close(fd);
}

// A zero interval would disarm the timerfd; the loop runs a due timer anyway.
void ExactWake::armIn(int ms) {
    if (fd < 0 || ms <= 0)
        return;
    itimerspec expiry{};
    expiry.it_value.tv_sec = ms / 1000;
    // 1500 ms becomes 1 s and 500000000 ns; the nanosecond part must stay below one second.
    expiry.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
    timerfd_settime(fd, 0, &expiry, nullptr);
}

void ExactWake::drain() {
    std::uint64_t expirations = 0;
    // Unread, the expiry would keep the descriptor readable and the notifier firing.
    [[maybe_unused]] const ssize_t got = ::read(fd, &expirations, sizeof expirations);
}
