#pragma once

#include <QString>
#include <QStringList>

namespace geburtstage {

struct MergedEntries {
    // The list with the new lines, in calendar order; the list as it was when
    // nothing is new.
    QStringList mainList;
    QStringList added;
    int alreadyThere = 0;
};

// Adds the lines whose date and text are in the list neither yet nor earlier among
// the lines. Texts are compared as the list file keeps them (through its code
// page) and without the picture, so an entry that has since got a picture, or a
// name the code page cannot hold, is not added again by a second import.
MergedEntries mergeEntryLines(const QStringList& mainList, const QStringList& lines);

} // namespace geburtstage
