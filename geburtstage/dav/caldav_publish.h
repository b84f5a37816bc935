// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dav/http_client.h"
#include "dav/published_events.h"
#include "rules/calendar_export.h"

#include <QUrl>

namespace geburtstage {

struct Publication {
    int added = 0;
    int changed = 0;
    int deleted = 0;
    int unchanged = 0;
    int adopted = 0;         // there already exactly as this program would put it
    int deletedOnServer = 0; // deleted there by someone else, and left deleted
    int leftAlone = 0;       // changed on the server since, or there already from elsewhere
    int unversioned = 0;     // put, but the server gives no ETag: never changed again
    QString failure;         // in German; what was done before it is in published
};

// Brings the calendar to the events: new ones only where the UID is free
// (If-None-Match), changed and gone ones only while the server still has what this
// program sent (If-Match); never a write without one of the two. Keeps published up
// to date step by step, also when a step fails.
Publication publishEvents(HttpClient& client, const QUrl& calendar,
                          const QList<CalendarEvent>& events, PublishedEvents& published);

} // namespace geburtstage
