// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace geburtstage {

// One resource of a WebDAV multistatus answer, with the properties the server
// found (those of a propstat whose status is 200); the others stay empty.
struct DavResource {
    QString href;    // as the server wrote it, percent-encoded
    int status = 0;  // the response's own status line, 0 when it has none
    QByteArray etag; // getetag, quotes kept
    QByteArray data; // address-data or calendar-data, UTF-8
    bool isCollection = false;
    bool isAddressBook = false;
    bool isCalendar = false;
    QString principal;    // current-user-principal href
    QString addressHome;  // addressbook-home-set href
    QString calendarHome; // calendar-home-set href
};

struct Multistatus {
    bool ok = false; // false when the bytes are no complete, well-formed multistatus
    QList<DavResource> resources;
};

// Reads the body of a 207 answer. Elements are matched by namespace and local name,
// whatever prefixes the server chose; unknown ones are passed over.
Multistatus readMultistatus(const QByteArray& body);

// The status code of an HTTP status line such as "HTTP/1.1 404 Not Found"; 0 when
// the text is none.
int statusLineCode(const QString& line);

} // namespace geburtstage
