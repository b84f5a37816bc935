// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/list_import.h"

#include "base/file_lock.h"
#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"
#include "rules/event_list.h"

#include <cerrno>

namespace geburtstage {

// Merges new entries into the list file in one pass: lock, read, merge, write. The first step that
// fails sets the outcome with its reason and ends the import, and the lock is held until the
// function returns.
ListImport importIntoList(const QString& iniDatei, const QStringList& entryLines,
                          const LineFitsPerThread& measures) {
    ListImport result;
    const FileLock lock(iniDatei, FileLock::Kind::Exclusive);
    if (!lock.held()) {
        result.outcome = ListImport::Outcome::Unwritable;
        result.why = germanSystemError(lock.error());
        return result;
    }
    const ReadFile file = readWholeFile(iniDatei);
    if (!file.ok && file.error != ENOENT) {
        result.outcome = ListImport::Outcome::Unreadable;
        result.why = germanSystemError(file.error);
        return result;
    }
    // A missing file starts from the lines of an empty EventList, so the merge has the same kind
    // of input either way.
    const QStringList lines = file.ok ? decodeLines(file.bytes) : eventFileLines(EventList());
    result.merge = mergeIntoDayLines(lines, entryLines, measures);
    if (result.merge.added == 0)
        return result;
    const QString error = writeLineFile(iniDatei, result.merge.lines);
    if (!error.isEmpty()) {
        // The merge result stays filled although its lines were not saved, so look at the outcome
        // before reporting the added names.
        result.outcome = ListImport::Outcome::Unwritable;
        result.why = germanSystemError(error);
    }
    return result;
}

} // namespace geburtstage
