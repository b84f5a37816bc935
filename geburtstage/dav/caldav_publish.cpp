/*
 * Brings one calendar collection in line with the given events: a PUT for each new or changed
 * event, then a DELETE for each recorded one that is gone from the list. The map published is
 * input and output at once. It supplies the fingerprint and ETag of the last export and is updated
 * after each answer, so the caller has to store it even when a failure is returned.
 */
#include "dav/caldav_publish.h"

#include <QSet>

namespace geburtstage {

namespace {

QUrl eventUrl(const QUrl& calendar, const QByteArray& uid) {
    QUrl folder = calendar;
    // Without the final slash resolved() would replace the last segment: x.ics under
    // /anna/kalender would become /anna/x.ics. The UID is percent-encoded so that a slash in it
    // does not open a new folder.
    if (!folder.path().endsWith('/'))
        folder.setPath(folder.path() + '/');
    return folder.resolved(QUrl(QString::fromUtf8(QUrl::toPercentEncoding(uid) + ".ics")));
}

QString refused(const QUrl& url, int status) {
    return "Der Server " + url.host() + " nimmt " + url.toDisplayString() + " nicht an (HTTP " +
           QString::number(status) + ").";
}

bool succeeded(int status) {
    return status >= 200 && status < 300;
}

HttpHeaders conditions(const QByteArray& etag) {
    return etag.isEmpty() ? HttpHeaders{} : HttpHeaders{{"If-Match", etag}};
}

} // namespace

Publication publishEvents(HttpClient& client, const QUrl& calendar,
                          const QList<CalendarEvent>& events, PublishedEvents& published) {
    Publication result;
    QSet<QByteArray> current;
    for (const CalendarEvent& event : events) {
        current.insert(event.uid);
        const QByteArray fingerprint = eventFingerprint(event.text);
        const auto known = published.constFind(event.uid);
        if (known != published.cend() && known->fingerprint == fingerprint) {
            ++result.unchanged;
            continue;
        }
        // Taken before the insert below puts the UID into published, since the count after it
        // still has to tell new from changed.
        const bool isNew = known == published.cend();
        HttpHeaders headers = isNew ? HttpHeaders{{"If-None-Match", "*"}} : conditions(known->etag);
        headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("text/calendar; charset=utf-8")));
        const QUrl url = eventUrl(calendar, event.uid);
        const HttpAnswer answer = client.send("PUT", url, headers, event.text);
        // On a failure or refusal the entry stays as it was, so the next export sees the same
        // difference and sends the event again.
        if (!answer.failure.isEmpty()) {
            result.failure = answer.failure;
            return result;
        }
        if (answer.status == 412) {
            // Not ours any more, or not ours at all: never overwritten.
            published.remove(event.uid);
            ++result.leftAlone;
            continue;
        }
        if (!succeeded(answer.status)) {
            result.failure = refused(url, answer.status);
            return result;
        }
        published.insert(event.uid, {answer.etag, fingerprint});
        ++(isNew ? result.added : result.changed);
    }

    // keys() returns a list of its own, so entries can be removed from published inside the loop.
    for (const QByteArray& uid : published.keys()) {
        if (current.contains(uid))
            continue;
        const QUrl url = eventUrl(calendar, uid);
        const HttpAnswer answer = client.send("DELETE", url, conditions(published.value(uid).etag));
        if (!answer.failure.isEmpty()) {
            result.failure = answer.failure;
            return result;
        }
        if (answer.status == 412)
            ++result.leftAlone;
        else if (succeeded(answer.status) || answer.status == 404 || answer.status == 410)
            ++result.deleted;
        else {
            result.failure = refused(url, answer.status);
            return result;
        }
        // Reached after a 412 too: the event stays on the server, but later exports no longer try
        // to delete it.
        published.remove(uid);
    }
    return result;
}

} // namespace geburtstage
