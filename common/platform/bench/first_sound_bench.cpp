// How late the first sound of a run is heard, now that the sound library is loaded
// on the first sound: the time the play call takes (loading and opening the device
// included) plus the silence before the first loud sample in what SDL's disk driver
// wrote. Each run is a fresh process, as a ring or a birthday is the first sound of
// a program that has been waiting in the tray:
//     first_sound_bench clip     a built-in clip, as on the day of a birthday
//     first_sound_bench music    a sound file, as on an alarm
#include "platform/sound.h"
#include "platform/sound_sdl.h"
#include "testing/pcm_wave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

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

// Milliseconds of output before the first loud sample (44100 Hz, 16-bit, stereo);
// -1 when nothing loud was written.
double leadingSilenceMs(const QString& output) {
    QFile raw(output);
    if (!raw.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = raw.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) {
        if (std::abs(samples[i]) > 1000)
            return double(i / 2) * 1000.0 / 44100.0;
    }
    return -1;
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

    QElapsedTimer call;
    call.start();
    if (clip) {
        systemClipPlayer().playClip("GEBURTSTAG");
    } else {
        if (!systemMusicPlayer().open(song))
            return 1;
        systemMusicPlayer().play();
    }
    const double callMs = double(call.nsecsElapsed()) / 1e6;

    if (clip)
        spinUntil([] { return !sound_sdl::clipPlaying(); });
    else
        spinUntil([] { return systemMusicPlayer().mode() != MusicPlayer::Mode::Playing; });
    systemMusicPlayer().close();
    spinUntil([] { return !sound_sdl::deviceOpen(); });
    const double silenceMs = leadingSilenceMs(output);
    std::printf("%s: play call %.1f ms, silence before the sound %.1f ms, heard after %.1f ms\n",
                clip ? "clip" : "music", callMs, silenceMs, callMs + silenceMs);
    return silenceMs < 0 ? 1 : 0;
}
