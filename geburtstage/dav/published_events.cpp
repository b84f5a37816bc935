// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/published_events.h"

#include "base/atomic_file.h"
#include "base/read_file.h"

#include <QCryptographicHash>

#include <algorithm>

namespace geburtstage {

// Keeps one text file per calendar with the events that were put there, and compares event texts
// without their time stamp. The file name is a hash of the address without user name, password and
// final slash, so these spellings share one record. Reading and writing have to agree on the line
// form, three fields with "-" for no ETag.
QString publishedEventsFile(const QString& dataFolder, const QUrl& calendar) {
    const QByteArray address =
        calendar.adjusted(QUrl::RemoveUserInfo | QUrl::StripTrailingSlash).toEncoded();
    return dataFolder + "Kalender-" +
           QCryptographicHash::hash(address, QCryptographicHash::Sha1).toHex().left(16) + ".txt";
}

PublishedEvents readPublishedEvents(const QString& file) {
    PublishedEvents events;
    const ReadFile read = readWholeFile(file);
    if (!read.ok)
        return events;
    for (const QByteArray& line : read.bytes.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        // The empty piece after the last line feed has one field and drops out here; when a UID
        // comes twice, the later line wins.
        if (fields.size() == 3 && !fields.at(0).isEmpty())
            events.insert(fields.at(0),
                          {fields.at(1) == "-" ? QByteArray() : fields.at(1), fields.at(2)});
    }
    return events;
}

QString writePublishedEvents(const QString& file, const PublishedEvents& events) {
    QByteArray text;
    for (auto it = events.cbegin(); it != events.cend(); ++it)
        text += it.key() + ' ' + (it->etag.isEmpty() ? QByteArray("-") : it->etag) + ' ' +
                it->fingerprint + '\n';
    return writeFileAtomically(file, text);
}

QByteArray eventFingerprint(const QByteArray& eventText) {
    // Order and carriage returns count here, unlike in sameEvent. The result is stored, so hashing
    // anything else would make the kept fingerprints differ from new ones.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray& line : eventText.split('\n'))
        if (!line.startsWith("DTSTAMP"))
            hash.addData(line);
    return hash.result().toHex();
}

namespace {

// The content lines without the time stamp, unfolded, in an order of their own: a
// server may fold, order and end lines as it likes.
QList<QByteArray> contentLines(const QByteArray& eventText) {
    QByteArray text = eventText;
    // Line ends come first, or a fold after a carriage return would be missed: "An\r\n na" becomes
    // "An\n na", then "Anna".
    text.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && !line.startsWith("DTSTAMP"))
            lines.append(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

bool sameEvent(const QByteArray& storedText, const QByteArray& eventText) {
    return contentLines(storedText) == contentLines(eventText);
}

} // namespace geburtstage
