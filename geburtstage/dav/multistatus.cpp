// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/multistatus.h"

#include "dav/entity_tag.h"

#include <QXmlStreamReader>

namespace geburtstage {

namespace {

// Reads a WebDAV multistatus answer into a list of resources. readMultistatus finds the root and
// hands each response to readResponse, which passes its propstats to readPropstat and from there
// to readProp. All of them work on one reader and keep one rule: a function starts on the start of
// its element and leaves the reader on its end, so that the caller's loop goes on with the next
// sibling. The result is all or nothing: broken XML leaves no resources.
const QString davNs = "DAV:";
const QString cardNs = "urn:ietf:params:xml:ns:carddav";
const QString calNs = "urn:ietf:params:xml:ns:caldav";

// Compares the namespace itself and not the prefix, which each server chooses freely: d:href and
// D:href are the same when both stand for DAV:.
bool is(const QXmlStreamReader& xml, const QString& ns, const char* name) {
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// The href inside an element such as current-user-principal; the reader ends on
// the element's end.
QString hrefInside(QXmlStreamReader& xml) {
    QString href;
    // The first href with text wins; later ones are skipped like unknown elements.
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "href") && href.isEmpty())
            href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

void readResourceType(QXmlStreamReader& xml, DavResource& into) {
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "collection"))
            into.isCollection = true;
        else if (is(xml, cardNs, "addressbook"))
            into.isAddressBook = true;
        else if (is(xml, calNs, "calendar"))
            into.isCalendar = true;
        // Runs for known types as well: the branches above only look at the name and do not
        // consume the element.
        xml.skipCurrentElement();
    }
}

// Each branch consumes its element to the end, by reading the text, by a reader of its own or by
// skipping. A new branch has to do the same, or the loop would go on inside that element.
void readProp(QXmlStreamReader& xml, DavResource& into) {
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "getetag"))
            into.etag =
                entityTag(xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8());
        else if (is(xml, cardNs, "address-data") || is(xml, calNs, "calendar-data"))
            into.data = xml.readElementText(QXmlStreamReader::SkipChildElements).toUtf8();
        else if (is(xml, davNs, "resourcetype"))
            readResourceType(xml, into);
        else if (is(xml, davNs, "current-user-principal"))
            into.principal = hrefInside(xml);
        else if (is(xml, cardNs, "addressbook-home-set"))
            into.addressHome = hrefInside(xml);
        else if (is(xml, calNs, "calendar-home-set"))
            into.calendarHome = hrefInside(xml);
        else
            xml.skipCurrentElement();
    }
}

// The properties of a propstat count only when its status says they were found.
void readPropstat(QXmlStreamReader& xml, DavResource& into) {
    // The status may stand after the properties, so they are collected apart and taken over only
    // once it is known.
    DavResource found;
    int status = 0;
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "prop"))
            readProp(xml, found);
        else if (is(xml, davNs, "status"))
            status = statusLineCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
    // A propstat with no status, or an unreadable one, has 0 here and is dropped as well.
    if (status != 200)
        return;
    // Merges instead of assigning, as a response may hold several propstats: an empty value does
    // not wipe out one found earlier, and the flags only add up.
    if (!found.etag.isEmpty())
        into.etag = found.etag;
    if (!found.data.isEmpty())
        into.data = found.data;
    into.isCollection |= found.isCollection;
    into.isAddressBook |= found.isAddressBook;
    into.isCalendar |= found.isCalendar;
    if (!found.principal.isEmpty())
        into.principal = found.principal;
    if (!found.addressHome.isEmpty())
        into.addressHome = found.addressHome;
    if (!found.calendarHome.isEmpty())
        into.calendarHome = found.calendarHome;
}

// The status read here belongs to the response as a whole; that of a propstat stays inside
// readPropstat.
DavResource readResponse(QXmlStreamReader& xml) {
    DavResource resource;
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "href") && resource.href.isEmpty())
            resource.href = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        else if (is(xml, davNs, "propstat"))
            readPropstat(xml, resource);
        else if (is(xml, davNs, "status"))
            resource.status =
                statusLineCode(xml.readElementText(QXmlStreamReader::SkipChildElements));
        else
            xml.skipCurrentElement();
    }
    return resource;
}

} // namespace

// Takes the code from a line such as HTTP/1.1 200 OK, giving 200. The words after the code may be
// missing, but a line without the HTTP/ start or with a code not three characters long gives 0.
int statusLineCode(const QString& line) {
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    if (parts.size() < 2 || !parts.at(0).startsWith(QLatin1String("HTTP/")) ||
        parts.at(1).size() != 3)
        return 0;
    bool ok = false;
    const int code = parts.at(1).toInt(&ok);
    // Three characters need not be a status: 099 is the number 99 and gives 0, as does 2x0.
    return ok && code >= 100 ? code : 0;
}

Multistatus readMultistatus(const QByteArray& body) {
    Multistatus result;
    QXmlStreamReader xml(body);
    // Its entities could grow a small answer to gigabytes; no server needs one.
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement)
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return result;
    // Another root element, such as that of an HTML page, ends the reading before any resource is
    // taken.
    if (!xml.isStartElement() || !is(xml, davNs, "multistatus"))
        return result;
    while (xml.readNextStartElement()) {
        if (is(xml, davNs, "response")) {
            DavResource resource = readResponse(xml);
            // A response without an href names no resource and is left out, without spoiling the
            // rest.
            if (!resource.href.isEmpty())
                result.resources.append(resource);
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loop above stops at an error just as it does at the end of the root. Reading on to the
    // end also brings out faults after the root.
    while (!xml.atEnd())
        xml.readNext();
    result.ok = !xml.hasError();
    // A listing cut off halfway must not pass for a shorter one, in which resources would seem to
    // be gone.
    if (!result.ok)
        result.resources.clear();
    return result;
}

} // namespace geburtstage
