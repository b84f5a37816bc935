// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/gt_form_fixture.h"

#include "settings/registry.h"
#include "settings/store_keys.h"
#include "testing/session_end_ways.h"
#include "testing/xvfb_display.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace geburtstage {
namespace {

const QString settingsKey = store_keys::program("Geburtstage");

// The built birthday reminder on a display of its own, ended the ways a session ends.
class SessionEndTest : public testing::Test, public GTFormFixture {};

// A pipe in place of the file SDL's disk driver writes what a device would play.
// A thread drains it, so the program's audio thread never waits on the test, and
// notes the first loud sample.
class AudioPipe {
public:
    explicit AudioPipe(const QString& path) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
            fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            reader = std::thread([this] { drain(); });
    }
    ~AudioPipe() {
        stopped = true;
        if (reader.joinable())
            reader.join();
        if (fd >= 0)
            ::close(fd);
    }
    bool open() const { return fd >= 0; }
    bool soundHeard() const { return heard; }

private:
    int fd = -1;
    std::atomic<bool> stopped{false};
    std::atomic<bool> heard{false};
    std::thread reader;

    void drain() {
        qint16 samples[4096];
        // Until the program's device writes nothing more, or the test is over.
        while (!stopped) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t got = ::read(fd, samples, sizeof samples);
            if (got == 0)
                return;
            for (ssize_t i = 0; i < got / 2; ++i)
                heard = heard || std::abs(samples[i]) > 1000;
        }
    }
};

TEST_F(SessionEndTest, SignalsAndTheLossOfTheDisplayRunTheNormalEnd) {
    writeList({});
    for (const SessionEndWay& way : sessionEndWays) {
        SCOPED_TRACE(way.what);
        XvfbDisplay display;
        if (!display.running())
            GTEST_SKIP() << display.why().toStdString();
        deleteRegistryTree(Hive::CurrentUser, settingsKey);

        QProcess program;
        ASSERT_TRUE(startShowing(program, display, GEBURTSTAGE_PROGRAM, prog,
                                 "^(Geburtstage|Nicht vergessen .*)$"));
        ASSERT_FALSE(RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey));

        ASSERT_TRUE(endTheWay(program, display, way));

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        if (way.signal) {
            EXPECT_EQ(program.exitCode(), 0);
        }
        const auto settings = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->readString("Datum"));
        EXPECT_EQ(settings->readString("Edittag"), "01.01.");
        EXPECT_TRUE(settings->readDWord("Top"));
        EXPECT_TRUE(settings->readDWord("Left"));
    }
}

// The sound outlives the windows: the end that runs when the display goes silences
// a sound engine that is still there, and the engine ends after it.
TEST_F(SessionEndTest, LossOfTheDisplayWhileASongPlaysEndsCleanly) {
    const QDate today = QDate::currentDate();
    writeList({QStringLiteral("%1.%2. Anna Geburtstag")
                   .arg(today.day(), 2, 10, QChar('0'))
                   .arg(today.month(), 2, 10, QChar('0'))});
    XvfbDisplay display;
    if (!display.running())
        GTEST_SKIP() << display.why().toStdString();
    deleteRegistryTree(Hive::CurrentUser, settingsKey);
    const QString output = home.path() + "/ausgabe.raw";
    AudioPipe audio(output);
    ASSERT_TRUE(audio.open());

    QProcess program;
    QProcessEnvironment environment = display.environment();
    environment.insert("SDL_AUDIODRIVER", "disk");
    environment.insert("SDL_DISKAUDIOFILE", output);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(prog);
    program.start(GEBURTSTAGE_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(
        waitFor([&] { return audio.soundHeard() || program.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(audio.soundHeard());

    const SessionEndWay displayLost{"display lost", 0};
    ASSERT_TRUE(endTheWay(program, display, displayLost));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_FALSE(errors.contains("AddressSanitizer")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("runtime error")) << errors.toStdString();
    const auto settings = RegistryKey::openReadOnly(Hive::CurrentUser, settingsKey);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->readString("Datum"));
}

} // namespace
} // namespace geburtstage
