// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/calendar_items.h"

#include "dav/dav_collections.h"

namespace geburtstage {

namespace {

const QByteArray etagQuery = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/>"
                             "</d:prop></d:propfind>\n";

} // namespace

QString itemPath(const QUrl& item) {
    return item.path(QUrl::FullyDecoded);
}

CalendarItems listCalendar(HttpClient& client, const QUrl& calendar) {
    CalendarItems items;
    const DavQuery listing = davQuery(client, "PROPFIND", calendar, 1, etagQuery);
    items.failure = listing.failure;
    // Depth 1 also lists the calendar itself, which is a collection and no item.
    for (const DavResource& resource : listing.answer.resources)
        if (!resource.isCollection)
            items.etags.insert(itemPath(resolvedHref(listing.url, resource.href)), resource.etag);
    return items;
}

QByteArray askETag(HttpClient& client, const QUrl& item) {
    const DavQuery query = davQuery(client, "PROPFIND", item, 0, etagQuery);
    // Compared with the URL that answered, as a redirect may have changed the path.
    for (const DavResource& resource : query.answer.resources)
        if (itemPath(resolvedHref(query.url, resource.href)) == itemPath(query.url))
            return resource.etag;
    return {};
}

} // namespace geburtstage
