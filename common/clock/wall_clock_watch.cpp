// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/wall_clock_watch.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The expiry nobody waits for lies this far beyond the clock: the timer is only
// there to be cancelled by a set clock.
constexpr time_t farAhead = time_t(100) * 366 * 24 * 60 * 60;

time_t clockSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

} // namespace

WallClockWatch::WallClockWatch(QObject* parent) : QObject(parent) {
    fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return;
    if (!armBeyond(clockSeconds())) {
        ::close(fd);
        fd = -1;
        return;
    }
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &WallClockWatch::readCancellation);
}

WallClockWatch::~WallClockWatch() {
    if (fd >= 0)
        ::close(fd);
}

bool WallClockWatch::listening() const {
    return notifier && notifier->isEnabled();
}

// An absolute time, as the kernel only cancels absolute real-time timers.
bool WallClockWatch::armBeyond(time_t moment) {
    itimerspec expiry{};
    expiry.it_value.tv_sec = moment + farAhead;
    if (timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0)
        return false;
    armedFor = expiry.it_value.tv_sec;
    return true;
}

// A set clock makes the read fail with ECANCELED until the timer is armed again.
void WallClockWatch::readCancellation() {
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd, &expirations, sizeof expirations);
    if (got < 0 && errno == EAGAIN)
        return;
    const bool clockSet = got < 0 && errno == ECANCELED;
    // An expiry without a change of the clock: the timers' clock has passed it,
    // whatever ours reads (a faked clock lags behind). Armed beyond both, it cannot
    // come again at once.
    const time_t moment = clockSet ? clockSeconds() : std::max(clockSeconds(), armedFor);
    // A cancelled timer that cannot be armed again stays readable.
    if (!armBeyond(moment))
        notifier->setEnabled(false);
    if (clockSet)
        emit clockWasSet();
}
