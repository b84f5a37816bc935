// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/seeding.h"

#include "base/line_file.h"

namespace geburtstage {

namespace {

// Builds a new list file from a sample, each line passing through seededLine() with this limit in
// characters. The list is written in one go after the whole sample was read.
constexpr qsizetype lineLength = 255;

} // namespace

QString seededLine(const QString& sampleLine, const QString& progPfad) {
    // Cutting first drops a ">" beyond the limit, so such a line gets no folder.
    QString line = sampleLine.left(lineLength);
    const qsizetype marker = line.indexOf('>');
    if (marker >= 0)
        line.insert(marker + 1, progPfad);
    // The insertion can exceed the limit again: 250 characters plus a folder of 17 lose their last
    // 12.
    return line.left(lineLength);
}

SeedResult seedEventList(const QString& samplePath, const QString& iniDatei,
                         const QString& progPfad) {
    const auto sample = readLineFile(samplePath);
    if (!sample)
        return SeedResult::SampleUnreadable;
    QStringList lines;
    lines.reserve(sample->size());
    for (const QString& line : *sample)
        lines.append(seededLine(line, progPfad));
    if (!writeLineFile(iniDatei, lines).isEmpty())
        return SeedResult::ListNotWritten;
    return SeedResult::Seeded;
}

} // namespace geburtstage
