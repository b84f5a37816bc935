// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/entry_merge.h"

#include <QString>
#include <QStringList>

namespace geburtstage {

// An import into the list file: read, merged and written under the list's lock,
// so imports and saves at the same time all land.
struct ListImport {
    enum class Outcome { Done, Unreadable, Unwritable };
    Outcome outcome = Outcome::Done;
    QString why; // what the system said, in German, when it failed
    DayLineMerge merge;
};

// A missing list is begun with its key lines; one that exists but cannot be read
// is never replaced. The file is written only when a name is new.
ListImport importIntoList(const QString& iniDatei, const QStringList& entryLines,
                          const LineFitsPerThread& measures);

} // namespace geburtstage
