#include "rules/entry_merge.h"

#include "base/codepage.h"
#include "rules/entry_list.h"

#include <QSet>

namespace geburtstage {

namespace {

QString sameEntryKey(const QString& line) {
    const QString kept = throughCodePage(line);
    return kept.left(6) + QLatin1Char('\n') + readEntryLine(kept).text.trimmed();
}

} // namespace

MergedEntries mergeEntryLines(const QStringList& mainList, const QStringList& lines) {
    MergedEntries merged;
    QSet<QString> known;
    for (const QString& line : mainList)
        known.insert(sameEntryKey(line));
    for (const QString& line : lines) {
        const QString key = sameEntryKey(line);
        if (known.contains(key)) {
            ++merged.alreadyThere;
            continue;
        }
        known.insert(key);
        merged.added.append(line);
    }
    merged.mainList = merged.added.isEmpty() ? mainList : calendarOrder(mainList + merged.added);
    return merged;
}

} // namespace geburtstage
