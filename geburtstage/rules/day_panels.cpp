// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/day_panels.h"

#include "base/codepage.h"
#include "base/date_text.h"
#include "base/whole_number.h"
#include "rules/file_name_part.h"

namespace geburtstage {

namespace {

// Turns the entry list and a date into the layout of the day panels. Each entry line is reduced to
// a month-and-day key, matched against the keys of the days around today, and split into text and
// picture; the text then gets its ages and line breaks. Once all entries are placed, visible
// panels are packed into low slots, and layouts of one or two entries are moved to the top row.
// Packing must come first, because the window width is taken from the slots it marks as occupied.
constexpr qsizetype lineLength = 255;
constexpr qsizetype yearDigitsRead = 15;
constexpr int friday = 6;

// Built like entryDayKey so the two compare directly: 24 December gives 1224. The year is left
// out, as entries recur yearly.
int dayKey(DateTimeValue date) {
    const CalendarDate d = decodeDate(date);
    return d.month * 100 + d.day;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The panel an entry of the key goes to; panelCount when none.
Panel panelFor(int key, const std::array<int, panelCount>& keys, bool isFriday) {
    for (const Panel p : {Heute, Vorgestern, Gestern, Morgen, Uebermorgen}) {
        if (key == keys[p])
            return p;
    }
    // Three days after a Friday is Monday; on other weekdays an entry that far ahead gets no
    // panel.
    if (isFriday && key == keys[UUMorgen])
        return UUMorgen;
    return panelCount;
}

// Moves each visible panel after Vorgestern to the lowest free slot before its own.
void packAlongSlotPath(DayLayout& layout, std::array<bool, 7>& occupied) {
    // Vorgestern is skipped because its home is already slot 1. Going up in day order keeps the
    // panels in order: Gestern, Heute, Morgen and Uebermorgen move from 2, 3, 4, 5 to 1, 2, 3, 4.
    for (int p = Gestern; p < panelCount; ++p) {
        PanelContent& panel = layout.panels[p];
        if (!panel.visible)
            continue;
        for (int s = 1; s < panel.slot; ++s) {
            if (!occupied[s]) {
                // The slot left behind must be freed here, or the next panel could not move into
                // it.
                occupied[panel.slot] = false;
                occupied[s] = true;
                panel.slot = s;
                break;
            }
        }
    }
}

// With one or two entries the panels sit in the top row, the earlier day on the left.
void correctForFewMatches(DayLayout& layout) {
    auto& panels = layout.panels;
    // Counts entries, not panels: two entries of today put Heute in slot 2, while three entries of
    // one day keep the packed slot 1.
    if (layout.matchCount == 1) {
        for (int p = Vorgestern; p < panelCount; ++p) {
            if (panels[p].visible)
                panels[p].slot = p <= Gestern ? 2 : 3;
        }
    } else if (layout.matchCount == 2) {
        bool firstPlaced = false;
        for (int p = Vorgestern; p <= Uebermorgen; ++p) {
            if (panels[p].visible) {
                panels[p].slot = firstPlaced ? 3 : 2;
                firstPlaced = true;
            }
        }
        // Slot 3 fits both cases: a second panel beside an earlier day in slot 2, or both entries
        // falling on this panel.
        if (panels[UUMorgen].visible)
            panels[UUMorgen].slot = 3;
    }
}

// The text with its ages and line breaks, before a panel cuts it to its length.
QString expandedText(const QString& rawText, int year) {
    QString result;
    const qsizetype n = rawText.size();
    result.reserve(n + 16);
    qsizetype plain = 0; // where the text not yet copied begins
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = rawText[i];
        if (c != QLatin1Char('#') && c != QLatin1Char('|'))
            continue;
        result.append(QStringView(rawText).sliced(plain, i - plain));
        if (c == QLatin1Char('#')) {
            qsizetype end = i + 1;
            while (end < n && isDigit(rawText[end]))
                ++end;
            // Only 15 digits are handed on, but the scan above has passed all of them, so a longer
            // run vanishes completely instead of leaving its tail in the text.
            const QString digits = rawText.mid(i + 1, std::min(end - i - 1, yearDigitsRead));
            const WholeNumber born = readWholeNumber(digits);
            // Without digits, or with a number that does not read, the marker disappears and no
            // age is written.
            if (born.ok) {
                int bornYear = born.value;
                // Two-digit years split at 30: 29 means 2029 and 30 means 1930. In 2023, #62
                // therefore gives 61 and #29 gives -6.
                if (bornYear < 100)
                    bornYear += bornYear < 30 ? 2000 : 1900;
                result += QString::number(year - bornYear);
            }
            // The loop's increment then lands on the first character after the digits, which may
            // itself be a marker, as in "##62".
            i = end - 1;
        } else {
            result += QLatin1String("\r\n");
        }
        plain = i + 1;
    }
    result.append(QStringView(rawText).sliced(plain));
    return result;
}

} // namespace

QString displayText(const QString& rawText, int year) {
    // The cut comes after expansion and can split a line break, leaving a lone CR as the last
    // character.
    return expandedText(rawText, year).left(lineLength);
}

std::optional<QString> wholeDisplayText(const QString& rawText, int year) {
    QString text = expandedText(rawText, year);
    if (text.size() > lineLength)
        return std::nullopt;
    return text;
}

int entryDayKey(const QString& entry) {
    const WholeNumber day = readWholeNumber(entry.mid(0, 2));
    const WholeNumber month = readWholeNumber(entry.mid(3, 2));
    if (!day.ok || !month.ok)
        return -1;
    return month.value * 100 + day.value;
}

PanelEntry readPanelEntry(const QString& entry) {
    const QString line = fromCodePage(toCodePage(entry).left(lineLength));
    const qsizetype marker = line.indexOf(QLatin1Char('>'));
    if (marker < 0)
        return {line.mid(7), false, {}};
    // A ">" before the eighth character would give a negative length, which mid can take as "up to
    // the end"; the lower bound of 0 yields an empty text instead.
    return {line.mid(7, std::max<qsizetype>(marker - 7, 0)), true, line.mid(marker + 1)};
}

QString anzeigeCaption(DateTimeValue heuteDatum) {
    const CalendarDate d = decodeDate(heuteDatum);
    return "Nicht vergessen " + zweistellig(d.day) + "." + zweistellig(d.month) + "." +
           zweistellig(d.year);
}

DayLayout layoutDay(const QStringList& mainList, DateTimeValue heuteDatum,
                    const PictureFolders& folders) {
    DayLayout layout;
    std::array<int, panelCount> keys{};
    // Adding days to the date carries over month and year ends. On 28.02. of a common year Morgen
    // is 01.03., so an entry for 29.02. matches no panel.
    for (int p = Vorgestern; p < panelCount; ++p)
        keys[p] = dayKey(heuteDatum + (p - static_cast<int>(Heute)));
    const bool isFriday = dayOfWeek(heuteDatum) == friday;
    const int year = decodeDate(heuteDatum).year;
    for (int p = Vorgestern; p < panelCount; ++p)
        layout.panels[p].slot = homeSlot[p];
    // Indexed by slot number, so element 0 stays unused.
    std::array<bool, 7> occupied{};

    for (const QString& entry : mainList) {
        const int key = entryDayKey(entry);
        if (key < 0)
            continue;
        const Panel panel = panelFor(key, keys, isFriday);
        if (panel == panelCount)
            continue;

        const PanelEntry parts = readPanelEntry(entry);
        PanelContent& content = layout.panels[panel];
        if (parts.hasPicture) {
            const QString picture = findFile(parts.picture, {folders.progPfad, folders.datenPfad});
            // A picture that is not found is dropped, but its entry still counts and still sets
            // the text.
            if (!picture.isEmpty())
                content.pictures.append(picture);
        }
        // Overwrites the text of an earlier entry of the same day, whereas pictures accumulate.
        content.text = displayText(parts.rawText, year);
        content.visible = true;
        occupied[homeSlot[panel]] = true;
        ++layout.matchCount;
        if (panel == Heute)
            layout.today.push_back({key % 100, key / 100, parts.rawText});
    }

    packAlongSlotPath(layout, occupied);
    correctForFewMatches(layout);
    // Slots 4 and 5 start at x = 600, which the narrow width of 616 cannot show.
    layout.windowWidth = occupied[4] || occupied[5] ? wideWindowWidth : narrowWindowWidth;
    return layout;
}

} // namespace geburtstage
