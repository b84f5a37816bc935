// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock/wall_clock_watch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>

namespace {

// While not zero, the timers' clock reads this many seconds ahead of the one the
// program reads (a broken real-time clock, or a faked clock behind it): each
// absolute expiry armed in the test binary lies that much earlier for the kernel.
time_t timersAhead = 0;
// Each absolute expiry armed while the shift holds, on the timers' clock.
std::vector<time_t> armedExpiries;

} // namespace

extern "C" int timerfd_settime(int fd, int flags, const itimerspec* value,
                               itimerspec* old) noexcept {
    itimerspec shifted = *value;
    if (timersAhead != 0 && (flags & TFD_TIMER_ABSTIME)) {
        shifted.it_value.tv_sec -= timersAhead;
        armedExpiries.push_back(shifted.it_value.tv_sec);
    }
    return int(::syscall(SYS_timerfd_settime, fd, flags, &shifted, old));
}

namespace {

// Sets the wall clock to what it reads, which costs it the microseconds between.
bool setClockToItself() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return clock_settime(CLOCK_REALTIME, &now) == 0;
}

TEST(WallClockWatch, SpeaksEachTimeTheClockIsSet) {
    WallClockWatch watch;
    ASSERT_TRUE(watch.listening());
    QSignalSpy spy(&watch, &WallClockWatch::clockWasSet);
    if (!setClockToItself())
        GTEST_SKIP() << "setting the clock needs CAP_SYS_TIME: " << std::strerror(errno);
    ASSERT_TRUE(spy.wait(30000));
    // Armed again: a second change is heard as well.
    ASSERT_TRUE(setClockToItself());
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_EQ(spy.count(), 2);
}

// A clock read 120 years behind the timers' puts the first expiry in their past, as
// the year 2100 does to an expiry fixed at 2100: it comes at once, and the watch
// must not arm the next one in the past again.
TEST(WallClockWatch, AnExpiryInThePastWakesItOnlyOnce) {
    timersAhead = time_t(120) * 365 * 24 * 60 * 60;
    armedExpiries.clear();
    WallClockWatch watch;
    QSignalSpy spy(&watch, &WallClockWatch::clockWasSet);
    ASSERT_TRUE(watch.listening());
    ASSERT_EQ(armedExpiries.size(), 1U);
    ASSERT_LT(armedExpiries.back(), std::time(nullptr));

    // Until the latest expiry lies in the timers' future no wake-up is left to come;
    // a watch that arms in the past again never gets there.
    const QDeadlineTimer failAfter(30000);
    while (armedExpiries.back() <= std::time(nullptr) && armedExpiries.size() < 100 &&
           !failAfter.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    timersAhead = 0;

    EXPECT_GT(armedExpiries.back(), std::time(nullptr));
    // The other tests set the clock meanwhile; each set may cost one more expiry.
    EXPECT_LE(armedExpiries.size(), 2 + 2 * std::size_t(spy.count()));
}

} // namespace
