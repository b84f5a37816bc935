// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/caldav_publish.h"

#include "dav/calendar_items.h"

#include <QSet>

namespace geburtstage {

namespace {

// Brings a CalDAV calendar into line with a list of events, using the record of earlier runs to
// tell its own entries from foreign ones. A run lists the server once, publishes each event, then
// withdraws the recorded UIDs that are no longer among the events. Each PUT and DELETE carries a
// condition, so a change made after the listing ends in a 412 instead of being overwritten. All
// steps work on the same record and the same result, and a step that returns false ends the run
// with the failure set.
QUrl eventUrl(const QUrl& calendar, const QByteArray& uid) {
    QUrl folder = calendar;
    // Without the final slash, resolving would replace the last folder: "/cal/home" and "a.ics"
    // would give "/cal/a.ics" instead of "/cal/home/a.ics".
    if (!folder.path().endsWith('/'))
        folder.setPath(folder.path() + '/');
    // Encoding keeps a UID a single path step: "a/b" becomes "a%2Fb.ics".
    return folder.resolved(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(uid) + ".ics")));
}

QString refused(const QUrl& url, int status) {
    return "Der Server " + url.host() + " nimmt " + url.toDisplayString() + " nicht an (HTTP " +
           QString::number(status) + ").";
}

bool succeeded(int status) {
    return status >= 200 && status < 300;
}

const QByteArray calendarType = "text/calendar; charset=utf-8";

// One calendar brought to the events, with what its listing says beside the record.
class Publishing {
public:
    Publishing(HttpClient& client, const QUrl& calendar, PublishedEvents& published)
        : client(client), calendar(calendar), published(published) {}

    Publication run(const QList<CalendarEvent>& events) {
        const CalendarItems items = listCalendar(client, calendar);
        // Without a complete listing nothing is written, since a missing item could not be told
        // from an unlisted one.
        if (!items.failure.isEmpty()) {
            result.failure = items.failure;
            return result;
        }
        onServer = items.etags;
        QSet<QByteArray> current;
        for (const CalendarEvent& event : events) {
            current.insert(event.uid);
            if (!publish(event))
                return result;
        }
        // keys() gives a list of its own, so withdraw may take records out during the loop.
        for (const QByteArray& uid : published.keys())
            if (!current.contains(uid) && !withdraw(uid))
                return result;
        return result;
    }

private:
    HttpClient& client;
    QUrl calendar;
    PublishedEvents& published;
    QMap<QString, QByteArray> onServer;
    Publication result;

    // Weighs the record, the listing and the fingerprint of the event's text against each other.
    // True means the run goes on, also when the event was left alone.
    bool publish(const CalendarEvent& event) {
        const QUrl url = eventUrl(calendar, event.uid);
        const QByteArray fingerprint = eventFingerprint(event.text);
        const auto there = onServer.constFind(itemPath(url));
        const auto known = published.constFind(event.uid);
        // A record without a version gives no right to change anything.
        if (known == published.cend() || known->etag.isEmpty()) {
            published.remove(event.uid);
            // The listing may be outdated by now; If-None-Match makes the server refuse if
            // something has appeared there since.
            if (there == onServer.cend())
                return put(event, url, {{"If-None-Match", "*"}}, result.added);
            adoptOrLeave(event, url, *there, fingerprint);
            return true;
        }
        if (there == onServer.cend()) {
            // The record stays, so that later runs also see a deletion here and do not put the
            // event back.
            ++result.deletedOnServer;
            return true;
        }
        if (*there != known->etag) {
            // The ETag no longer stands for what was sent. With the record gone, a later run
            // treats the item as one found there without a record.
            published.remove(event.uid);
            ++result.leftAlone;
            return true;
        }
        if (known->fingerprint == fingerprint) {
            ++result.unchanged;
            return true;
        }
        // The header list holds its own copy of the ETag, so put may remove the record that known
        // points to.
        return put(event, url, {{"If-Match", known->etag}}, result.changed);
    }

    // Another copy of this program, or this one before it lost its record, may have
    // put the very same event there: it is taken over, anything else is not ours.
    void adoptOrLeave(const CalendarEvent& event, const QUrl& url, const QByteArray& etag,
                      const QByteArray& fingerprint) {
        // Without an ETag there would be nothing to send as If-Match later, so such an item is not
        // even fetched.
        if (!etag.isEmpty()) {
            const HttpAnswer stored = client.send("GET", url);
            if (stored.status == 200 && sameEvent(stored.body, event.text)) {
                published.insert(event.uid, {etag, fingerprint});
                ++result.adopted;
                return;
            }
        }
        ++result.leftAlone;
    }

    // The counter is result.added or result.changed, raised only once the server has accepted the
    // text. A 412 is no failure of the run; a transport error or any other status outside 2xx is.
    bool put(const CalendarEvent& event, const QUrl& url, HttpHeaders headers, int& counter) {
        headers.append(qMakePair(QByteArray("Content-Type"), calendarType));
        const HttpAnswer answer = client.send("PUT", url, headers, event.text);
        if (!answer.failure.isEmpty()) {
            result.failure = answer.failure;
            return false;
        }
        if (answer.status == 412) {
            // Not ours any more, or not ours at all: never overwritten.
            published.remove(event.uid);
            ++result.leftAlone;
            return true;
        }
        if (!succeeded(answer.status)) {
            result.failure = refused(url, answer.status);
            return false;
        }
        ++counter;
        // A server that changed what it stored answers without an ETag.
        const QByteArray etag = answer.etag.isEmpty() ? askETag(client, url) : answer.etag;
        if (etag.isEmpty()) {
            published.remove(event.uid);
            ++result.unversioned;
            return true;
        }
        // Text and version are recorded together: the same text next time, with the same ETag
        // listed, counts as unchanged and sends nothing.
        published.insert(event.uid, {etag, eventFingerprint(event.text)});
        return true;
    }

    bool withdraw(const QByteArray& uid) {
        // The record is taken out first and put back only where the deletion failed, so that a
        // later run tries again.
        const PublishedEvent known = published.take(uid);
        const QUrl url = eventUrl(calendar, uid);
        if (!onServer.contains(itemPath(url)))
            return true;
        if (known.etag.isEmpty()) {
            ++result.leftAlone;
            return true;
        }
        const HttpAnswer answer = client.send("DELETE", url, {{"If-Match", known.etag}});
        if (!answer.failure.isEmpty()) {
            published.insert(uid, known);
            result.failure = answer.failure;
            return false;
        }
        // After a 412 the item stays on the server and its record stays dropped. 404 and 410 count
        // as deleted, because the item is gone either way.
        if (answer.status == 412)
            ++result.leftAlone;
        else if (succeeded(answer.status) || answer.status == 404 || answer.status == 410)
            ++result.deleted;
        else {
            published.insert(uid, known);
            result.failure = refused(url, answer.status);
            return false;
        }
        return true;
    }
};

} // namespace

Publication publishEvents(HttpClient& client, const QUrl& calendar,
                          const QList<CalendarEvent>& events, PublishedEvents& published) {
    return Publishing(client, calendar, published).run(events);
}

} // namespace geburtstage
