// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/vcard_date.h"

#include <QByteArray>
#include <QStringList>

namespace geburtstage {

// What an address book export gives the list: for each card its birthdays as
// "dd.mm. Name #yyyy" and then its anniversaries as "dd.mm. Hochzeitstag Name #yyyy"
// (without " #yyyy" when the year is unknown), in card order, duplicates kept. A
// name too long for a line of 255 characters is cut.
struct VCardImport {
    bool isVCard = false; // false when the bytes hold no vCard at all
    QStringList lines;
    int withoutDate = 0; // contacts with neither a birthday nor an anniversary
    int unreadable = 0;  // content lines or dates that could not be read
};

// Reads vCard 2.1, 3.0 and 4.0, dates as readVCardDate does. A card that ends
// without "END:VCARD" is taken as it stands; a card embedded in another (a vCard
// 2.1 agent) is passed over; a date of a card without a name counts as unreadable.
// Names keep to the list's code page (codePageLetters).
VCardImport readVCards(const QByteArray& bytes, const VCardMoment& now);

// readVCards in at most `parts` parts side by side, each beginning at a card's first
// line; what it reads does not depend on how many.
VCardImport readVCardsInParts(const QByteArray& bytes, const VCardMoment& now, int parts);

} // namespace geburtstage
