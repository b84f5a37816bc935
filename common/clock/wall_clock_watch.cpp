#include "clock/wall_clock_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// An expiry nobody waits for: the timer is only there to be cancelled by a set clock.
// An absolute time, as the kernel only cancels absolute real-time timers.
constexpr time_t farFuture = 4102444800; // 01.01.2100

} // namespace

WallClockWatch::WallClockWatch(QObject* parent) : QObject(parent) {
    fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return;
    if (!arm()) {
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

bool WallClockWatch::arm() {
    itimerspec expiry{};
    expiry.it_value.tv_sec = farFuture;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) == 0;
}

// A set clock makes the read fail with ECANCELED until the timer is armed again.
void WallClockWatch::readCancellation() {
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd, &expirations, sizeof expirations);
    if (got < 0 && errno == EAGAIN)
        return;
    arm();
    emit clockWasSet();
}
