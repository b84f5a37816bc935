// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/clock.h"
#include "base/date_text.h"
#include "base/line_file.h"
#include "desktop/desktop_state.h"
#include "rules/day_panels.h"
#include "rules/event_list.h"
#include "testing/fake_sound.h"
#include "ui/event_list_document.h"
#include "ui/gt_form.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace geburtstage {
namespace {

// Measures how long it takes to read a list of 100000 birthday entries and to lay out one day from
// it. The three benchmarks use the same generated list: one reads it from a file and lays it out,
// one lays out a list read beforehand, and one goes through the document and the main window.
// Setup stands before each timing loop, so writing the list to disk is not part of the figures.
constexpr int entryCount = 100000;

class ReadyDesktop : public DesktopState {
public:
    bool ready() const override { return true; }
};

// A list of entries spread over the year, with age markers and line breaks.
QStringList largeList() {
    QStringList lines = {
        "Song1=", "Song2=", "DelKey1=", "DelKey2=", "Countdown=30.12.1899 00:00:00 "};
    // The start year is a leap year, so i % 366 reaches every day from 1 January to 31 December,
    // 29 February included. With i = 59 the day is 29.02. and the year 1930 + 59 = 1989. Each day
    // gets 273 or 274 entries.
    for (int i = 0; i < entryCount; ++i) {
        const CalendarDate d = decodeDate(makeDateTime(2024, 1, 1) + i % 366);
        lines.append(zweistellig(d.day) + "." + zweistellig(d.month) + ". Person " +
                     QString::number(i) + " wird #" + QString::number(1930 + i % 90) +
                     "|Gruss von Familie Beispiel");
    }
    return lines;
}

struct BenchFolder {
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir must stay first: both paths
    // are built from it before the constructor body runs.
    QString datenPfad = dir.path() + "/Documents/Geburtstage/";
    QString iniDatei = datenPfad + "Geburtstage.ini";
    BenchFolder() {
        QDir().mkpath(datenPfad);
        writeLineFile(iniDatei, largeList());
    }
};

void LadeiniAndLayout(benchmark::State& state) {
    BenchFolder folder;
    const DateTimeValue today = makeDateTime(2025, 6, 13);
    for (auto _ : state) {
        // A new list each round, so no round starts with the entries of the one before; building
        // and destroying it is timed as well.
        EventList list;
        ladeini(list, folder.iniDatei, folder.datenPfad);
        const DayLayout layout = layoutDay(list.mainList, today, {});
        benchmark::DoNotOptimize(layout.matchCount);
    }
}
BENCHMARK(LadeiniAndLayout)->Unit(benchmark::kMillisecond);

void LayoutOnly(benchmark::State& state) {
    EventList list;
    readEventLines(list, largeList());
    const DateTimeValue today = makeDateTime(2025, 6, 13);
    for (auto _ : state)
        benchmark::DoNotOptimize(layoutDay(list.mainList, today, {}).matchCount);
}
BENCHMARK(LayoutOnly)->Unit(benchmark::kMillisecond);

// The main window's own ladeini and anzeigen, offscreen.
void WindowLadeiniAndAnzeigen(benchmark::State& state) {
    QTemporaryDir home;
    // The variables must point to the temporary folder before document and form are built, so that
    // what is looked up through them is found there.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    const QString datenPfad = home.path() + "/Documents/Geburtstage/";
    QDir().mkpath(datenPfad);
    writeLineFile(datenPfad + "Geburtstage.ini", largeList());
    FixedClock clock(makeDateTime(2025, 6, 13, 9));
    ReadyDesktop desktop;
    FakeClipPlayer clips;
    FakeMusicPlayer music;
    EventListDocument document;
    // Declared after everything it is given, so it is destroyed before any of that.
    TGTForm form(document, clock, desktop, clips, music);
    for (auto _ : state) {
        document.ladeini();
        form.anzeigen(false);
    }
}
BENCHMARK(WindowLadeiniAndAnzeigen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace geburtstage

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this has to come first;
    // the window benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
