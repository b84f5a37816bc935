// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/dav_collections.h"

namespace geburtstage {

namespace {

// Finds the address books or calendars that an address leads to, by a chain of PROPFIND requests.
// The search goes from the address to its home, for a bare server by way of the principal if need
// be, and lists that home one level deep. The same query serves every step and both kinds of
// collection. Hrefs are resolved against the URL of the answer they came in, because a redirect
// may have led elsewhere.
const QByteArray propertiesQuery =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:card=\"urn:ietf:params:xml:ns:carddav\" "
    "xmlns:cal=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:resourcetype/>"
    "<d:current-user-principal/><card:addressbook-home-set/><cal:calendar-home-set/>"
    "</d:prop></d:propfind>\n";

bool isKind(const DavResource& resource, CollectionKind kind) {
    return kind == CollectionKind::AddressBook ? resource.isAddressBook : resource.isCalendar;
}

QString homeOf(const DavResource& resource, CollectionKind kind) {
    return kind == CollectionKind::AddressBook ? resource.addressHome : resource.calendarHome;
}

QString kindName(CollectionKind kind) {
    return kind == CollectionKind::AddressBook ? "Adressbuch" : "Kalender";
}

// Final slashes do not count, so "/dav/book" and "/dav/book/" are the same, and "/" equals an
// empty path. Only paths are compared, not hosts.
bool samePath(const QUrl& a, const QUrl& b) {
    QString left = a.path(QUrl::FullyDecoded);
    QString right = b.path(QUrl::FullyDecoded);
    while (left.endsWith('/'))
        left.chop(1);
    while (right.endsWith('/'))
        right.chop(1);
    return left == right;
}

// The properties of the address alone.
struct Properties {
    DavResource resource;
    QUrl url;
    QString failure;
};

Properties propertiesOf(HttpClient& client, const QUrl& url) {
    const DavQuery query = davQuery(client, "PROPFIND", url, 0, propertiesQuery);
    if (!query.failure.isEmpty())
        return {{}, url, query.failure};
    for (const DavResource& resource : query.answer.resources)
        if (samePath(resolvedHref(query.url, resource.href), query.url))
            return {resource, query.url, {}};
    // No entry matches the address: the first one stands in, or a default one if the answer lists
    // nothing.
    return {query.answer.resources.value(0), query.url, {}};
}

} // namespace

DavQuery davQuery(HttpClient& client, const QByteArray& method, const QUrl& url, int depth,
                  const QByteArray& body) {
    DavQuery query;
    const HttpAnswer answer = client.send(
        method, url,
        {{"Depth", QByteArray::number(depth)}, {"Content-Type", "application/xml; charset=utf-8"}},
        body);
    // Set before the failure checks, because readBook picks its fallback by the status of a query
    // that failed.
    query.url = answer.url;
    query.status = answer.status;
    if (!answer.failure.isEmpty()) {
        query.failure = answer.failure;
        return query;
    }
    // Only 207 Multi-Status counts; even a plain 200, such as a web page, is a failure.
    if (answer.status != 207) {
        query.failure = "Der Server " + url.host() + " antwortet auf " +
                        url.toDisplayString(QUrl::RemoveUserInfo) +
                        " nicht als WebDAV-Server (HTTP " + QString::number(answer.status) + ").";
        return query;
    }
    query.answer = readMultistatus(answer.body);
    if (!query.answer.ok)
        query.failure = QString::fromUtf8("Die Antwort von ") + url.host() +
                        QString::fromUtf8(" ist unvollständig oder kein WebDAV-XML.");
    return query;
}

FoundCollections findCollections(HttpClient& client, const QUrl& start, CollectionKind kind) {
    Properties here = propertiesOf(client, start);
    const bool bareServer = start.path().isEmpty() || start.path() == "/";
    // A bare server gets a second try at its well-known address if the first request failed or
    // named neither a fitting collection, a principal nor a home. The second answer replaces the
    // first completely, its failure included.
    if (bareServer && (!here.failure.isEmpty() ||
                       (!isKind(here.resource, kind) && here.resource.principal.isEmpty() &&
                        homeOf(here.resource, kind).isEmpty()))) {
        QUrl wellKnown = start;
        wellKnown.setPath(kind == CollectionKind::AddressBook ? "/.well-known/carddav"
                                                              : "/.well-known/caldav");
        here = propertiesOf(client, wellKnown);
    }
    if (!here.failure.isEmpty())
        return {{}, here.failure};
    if (isKind(here.resource, kind))
        return {{here.url}, {}};
    const QString missing = "Unter " + start.toDisplayString(QUrl::RemoveUserInfo) + " ist kein " +
                            kindName(kind) + " zu finden.";
    // An address the user chose is taken at its word: a collection of another kind
    // is a mistake to name, not a start for a search that finds some other one.
    QString home = homeOf(here.resource, kind);
    // Past this point an address with a path has named a home itself, so the principal is only
    // asked for a bare server.
    if (!bareServer && home.isEmpty())
        return {{},
                QString::fromUtf8("„") + start.toDisplayString(QUrl::RemoveUserInfo) +
                    QString::fromUtf8("“ ist kein ") + kindName(kind) + "."};
    QUrl homeBase = here.url;
    if (home.isEmpty() && !here.resource.principal.isEmpty()) {
        const Properties principal =
            propertiesOf(client, resolvedHref(here.url, here.resource.principal));
        if (!principal.failure.isEmpty())
            return {{}, principal.failure};
        home = homeOf(principal.resource, kind);
        // The home now comes from the principal's answer, so a relative href must be resolved
        // against that URL and no longer against the first one.
        homeBase = principal.url;
    }
    if (home.isEmpty())
        return {{}, missing};
    const QUrl homeUrl = resolvedHref(homeBase, home);
    const DavQuery listing = davQuery(client, "PROPFIND", homeUrl, 1, propertiesQuery);
    if (!listing.failure.isEmpty())
        return {{}, listing.failure};
    FoundCollections found;
    // The listing holds the home itself as well as its children; the kind decides, so plain
    // folders and collections of the other kind drop out.
    for (const DavResource& resource : listing.answer.resources)
        if (isKind(resource, kind))
            found.urls.append(resolvedHref(listing.url, resource.href));
    // Finding nothing is a failure too, so an empty failure means at least one URL.
    if (found.urls.isEmpty())
        found.failure = missing;
    return found;
}

} // namespace geburtstage
