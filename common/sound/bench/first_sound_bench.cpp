// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How late a sound is heard, now that the sound library is loaded for each sound.
// SDL's disk driver writes one buffer of what a device would play and then waits
// as long as that buffer would sound; a watching thread notes when the first loud
// sample is written. It is heard that moment plus its place in its buffer. Each
// run is a fresh process, as a ring or a birthday is the first sound of a program
// that has been waiting in the tray; the run then waits until the sound has
// ended and everything loaded for it is let go, and times the next sound, as the
// next day's:
//     first_sound_bench clip     a built-in clip, as on the day of a birthday
//     first_sound_bench music    a sound file, as on an alarm
#include "sound/system_sound.h"
#include "testing/pcm_wave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

constexpr int bytesPerFrame = 4; // 16-bit stereo
constexpr double framesPerMs = 44.1;

bool spinUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return true;
}

// Reads what the driver has written so far, every 0.2 ms, until a loud sample
// turns up; heardMs then holds when it sounds, counted from the clock's start.
class OutputWatch {
public:
    OutputWatch(const QString& output, const QElapsedTimer& clock)
        : thread([this, output, &clock] { watch(output, clock); }) {}
    ~OutputWatch() {
        stopped = true;
        thread.join();
    }
    double heardMs() const { return heard; }

private:
    std::atomic<bool> stopped{false};
    std::atomic<double> heard{-1};
    std::thread thread;

    void watch(const QString& output, const QElapsedTimer& clock) {
        QFile raw(output);
        while (!stopped) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (!raw.isOpen() && !raw.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                continue;
            const QByteArray fresh = raw.readAll();
            const double writtenMs = double(clock.nsecsElapsed()) / 1e6;
            const auto* samples = reinterpret_cast<const qint16*>(fresh.constData());
            for (qsizetype i = 0; i < fresh.size() / 2; ++i) {
                if (std::abs(samples[i]) > 1000) {
                    heard = writtenMs + double(i * 2 / bytesPerFrame) / framesPerMs;
                    return;
                }
            }
        }
    }
};

struct Heard {
    double callMs = 0;
    double heardMs = -1;
};

// Starts the sound, waits until it is heard, silences it and waits until the
// device and the libraries are let go again.
Heard timeSound(SystemSound& sound, bool clip, const QString& song, const QString& output) {
    QFile::remove(output);
    Heard result;
    QElapsedTimer clock;
    clock.start();
    {
        OutputWatch watch(output, clock);
        if (clip) {
            sound.clips().playClip("GEBURTSTAG");
        } else {
            if (!sound.music().open(song))
                return result;
            sound.music().play();
        }
        result.callMs = double(clock.nsecsElapsed()) / 1e6;
        spinUntil([&watch] { return watch.heardMs() >= 0; });
        result.heardMs = watch.heardMs();
    }
    sound.clips().stopClip();
    sound.music().close();
    spinUntil([] { return !system_sound::deviceOpen(); });
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool clip = argc > 1 && QByteArray(argv[1]) == "clip";
    QTemporaryDir dir;
    const QString output = dir.filePath("ausgabe.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    const QString song = dir.filePath("lied.wav");
    QFile file(song);
    if (!file.open(QIODevice::WriteOnly) || file.write(pcmWave(1.0)) < 0)
        return 1;
    file.close();

    SystemSound sound;
    const Heard first = timeSound(sound, clip, song, output);
    const Heard next = timeSound(sound, clip, song, output);
    std::printf("%s: first sound: play call %.1f ms, heard after %.1f ms; "
                "next sound: play call %.1f ms, heard after %.1f ms\n",
                clip ? "clip" : "music", first.callMs, first.heardMs, next.callMs, next.heardMs);
    return first.heardMs < 0 || next.heardMs < 0 ? 1 : 0;
}
