// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/carddav_fetch.h"

#include "dav/dav_collections.h"

namespace geburtstage {

namespace {

// Gathers the vCards of all address books an address leads to into one block of bytes. Each book
// is first asked for everything in one report; where the server rejects that with a status typical
// of an unknown report, its cards are listed and fetched singly. Both ways add to the same result,
// whose size limit holds across all books, and the first failure ends the run.
const QByteArray cardsQuery =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<card:addressbook-query xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\">"
    "<d:prop><d:getetag/><card:address-data/></d:prop></card:addressbook-query>\n";

const QByteArray listingQuery =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>\n";

// Statuses of a server that does not know the report.
bool reportUnknown(int status) {
    return status == 400 || status == 403 || status == 405 || status == 415 || status == 422 ||
           status == 501;
}

// Many answers within their own bound still add up; false once the cards of the
// run are more than a list could ever hold.
bool append(FetchedCards& into, const QByteArray& card) {
    into.vcards += card;
    // A card without a final line break would otherwise run into the first line of the next one.
    if (!card.endsWith('\n'))
        into.vcards += "\r\n";
    ++into.cards;
    // Checked after adding, so exactly 64 MB still passes and the card that goes beyond it makes
    // the caller give up.
    return into.vcards.size() <= maxCardBytes;
}

QString tooMany(const QUrl& book) {
    return QString::fromUtf8("Die Karten von ") + book.host() +
           QString::fromUtf8(" sind zusammen "
                             "größer als 64 MB; "
                             "abgebrochen.");
}

QString readOneByOne(HttpClient& client, const QUrl& book, FetchedCards& into) {
    const DavQuery listing = davQuery(client, "PROPFIND", book, 1, listingQuery);
    if (!listing.failure.isEmpty())
        return listing.failure;
    for (const DavResource& resource : listing.answer.resources) {
        if (resource.isCollection)
            continue;
        const QUrl card = resolvedHref(listing.url, resource.href);
        const HttpAnswer answer = client.send("GET", card);
        if (!answer.failure.isEmpty())
            return answer.failure;
        // One card that cannot be had fails the whole book, so that no incomplete list passes for
        // a complete one.
        if (answer.status != 200)
            return "Der Server " + card.host() + " gibt " + card.toDisplayString() +
                   " nicht heraus (HTTP " + QString::number(answer.status) + ").";
        if (!append(into, answer.body))
            return tooMany(book);
    }
    return {};
}

QString readBook(HttpClient& client, const QUrl& book, FetchedCards& into) {
    const DavQuery report = davQuery(client, "REPORT", book, 1, cardsQuery);
    if (report.failure.isEmpty()) {
        for (const DavResource& resource : report.answer.resources)
            if (!resource.data.isEmpty() && !append(into, resource.data))
                return tooMany(book);
        return {};
    }
    // A failed report has added no cards, so reading them one by one cannot double any. A 207 with
    // an unreadable body does not get here and stays a failure.
    if (reportUnknown(report.status))
        return readOneByOne(client, book, into);
    return report.failure;
}

} // namespace

FetchedCards fetchVCards(HttpClient& client, const QUrl& start) {
    FetchedCards fetched;
    const FoundCollections books = findCollections(client, start, CollectionKind::AddressBook);
    fetched.failure = books.failure;
    for (const QUrl& book : books.urls) {
        // Also catches a failure of the search itself, before any book is read.
        if (!fetched.failure.isEmpty())
            break;
        fetched.failure = readBook(client, book, fetched);
    }
    if (!fetched.failure.isEmpty())
        fetched.vcards.clear();
    return fetched;
}

} // namespace geburtstage
