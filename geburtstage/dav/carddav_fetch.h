// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dav/http_client.h"

#include <QByteArray>
#include <QUrl>

namespace geburtstage {

struct FetchedCards {
    QByteArray vcards; // every card of every address book found, one after another
    int cards = 0;
    QString failure; // in German; nothing is to be taken then
};

// All cards of one run together; more is refused as a whole.
constexpr qsizetype maxCardBytes = 64 * 1024 * 1024;

// Reads the address books the address leads to: each with one addressbook-query
// report, or, where the server has none, its listing and a GET per card.
FetchedCards fetchVCards(HttpClient& client, const QUrl& start);

} // namespace geburtstage
