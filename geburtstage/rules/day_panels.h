// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/datetime_value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace geburtstage {

// The six day panels in day order; the index is the panel's place in every array.
enum Panel { Vorgestern, Gestern, Heute, Morgen, Uebermorgen, UUMorgen, panelCount };

// Home slot of each panel (slot 1 bottom left, 2 to 4 the top row, 5 bottom right,
// 6 bottom middle).
constexpr std::array<int, panelCount> homeSlot = {1, 2, 3, 4, 5, 6};

struct SlotPosition {
    int left;
    int top;
};
// Top-left corner of a group box in each slot, indexed by slot number - 1.
constexpr std::array<SlotPosition, 6> slotPositions = {
    {{8, 192}, {8, 8}, {304, 8}, {600, 8}, {600, 192}, {304, 192}}};

constexpr int narrowWindowWidth = 616;
constexpr int wideWindowWidth = 912;

struct PanelContent {
    bool visible = false;
    int slot = 1;
    // The display text of the last entry of the day in list order.
    QString text;
    // Pictures of the day's entries in list order, each found at its path, in the
    // program folder or in the data folder. The panel shows the last one that loads.
    QStringList pictures;
};

// An entry of today, for its song.
struct TodayEntry {
    int day = 0;
    int month = 0;
    QString rawText;
};

struct DayLayout {
    std::array<PanelContent, panelCount> panels;
    // Entries shown, not panels.
    int matchCount = 0;
    int windowWidth = narrowWindowWidth;
    std::vector<TodayEntry> today;
};

// Where the panels' pictures are looked for when not found at their own path.
struct PictureFolders {
    QString progPfad;
    QString datenPfad;
};

// An entry line as a panel reads it: cut to 255 code-page characters, the text from
// the eighth character up to the first ">", the picture path after it.
struct PanelEntry {
    QString rawText;
    bool hasPicture = false;
    QString picture;
};

PanelEntry readPanelEntry(const QString& entry);

// Month × 100 + day of an entry line as the panels read it: its first two and its
// fourth and fifth characters as numbers, whatever follows; -1 for a line that is
// no day's entry.
int entryDayKey(const QString& entry);

// The six panels for the day: which show, with what, where, and the window's width.
DayLayout layoutDay(const QStringList& mainList, DateTimeValue heuteDatum,
                    const PictureFolders& folders);

// The entry text as a panel shows it: "#" and a year become the age reached in
// the given year, "|" a line break (CR LF); at most 255 characters.
QString displayText(const QString& rawText, int year);
// The same text, when the panel shows it all: none when it cuts it to 255 characters.
std::optional<QString> wholeDisplayText(const QString& rawText, int year);

// "Nicht vergessen dd.mm.yyyy".
QString anzeigeCaption(DateTimeValue heuteDatum);

} // namespace geburtstage
