// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace geburtstage {

// A sample line as it goes into a new list: cut to 255 characters, the program
// folder inserted after the first ">" (so a picture named by a bare file name
// points into the program folder), cut to 255 again.
QString seededLine(const QString& sampleLine, const QString& progPfad);

enum class SeedResult { Seeded, SampleUnreadable, ListNotWritten };

// Writes the list file from the sample beside the program.
SeedResult seedEventList(const QString& samplePath, const QString& iniDatei,
                         const QString& progPfad);

} // namespace geburtstage
