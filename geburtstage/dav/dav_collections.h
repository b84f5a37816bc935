// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dav/http_client.h"
#include "dav/multistatus.h"

#include <QList>
#include <QUrl>

namespace geburtstage {

// A PROPFIND or REPORT whose answer must be a multistatus; failure says in German
// what came back instead.
struct DavQuery {
    Multistatus answer;
    QUrl url; // where the answer came from, after redirects
    int status = 0;
    QString failure;
};
DavQuery davQuery(HttpClient& client, const QByteArray& method, const QUrl& url, int depth,
                  const QByteArray& body);

enum class CollectionKind { AddressBook, Calendar };

struct FoundCollections {
    QList<QUrl> urls;
    QString failure;
};

// The address books or calendars an address leads to: the collection itself, or
// those of the home a principal names; for a bare server those of the user's
// principal or of what its /.well-known/ address leads to. Any other address is
// refused.
FoundCollections findCollections(HttpClient& client, const QUrl& start, CollectionKind kind);

} // namespace geburtstage
