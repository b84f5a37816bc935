// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The JPEG bombs of the fuzz corpus, each loaded as a panel would load it. Run
// one file per process ("--benchmark_filter=size_bomb") to read its own peak
// memory from peak_rss_mb.
#include "pictures/picture.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

void refuse(benchmark::State& state, const char* file) {
    const QString path = QString(FUZZ_CORPUS) + "/picture_jpeg/" + file;
    for (auto _ : state) {
        const LoadedPicture picture = loadPicture(path);
        if (picture.ok())
            state.SkipWithError("the picture was not refused");
        benchmark::DoNotOptimize(picture);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

BENCHMARK_CAPTURE(refuse, size_bomb, "size_bomb.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, many_scans, "704_scans.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, much_work, "64_scans_4096.jpg")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
