// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dav/http_client.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

namespace geburtstage {

// What a calendar holds now: the ETag of each item by its decoded path.
struct CalendarItems {
    QMap<QString, QByteArray> etags;
    QString failure; // in German
};
CalendarItems listCalendar(HttpClient& client, const QUrl& calendar);

// The path an item is listed under.
QString itemPath(const QUrl& item);

// The ETag the server gives for one item now; empty when it gives none.
QByteArray askETag(HttpClient& client, const QUrl& item);

} // namespace geburtstage
