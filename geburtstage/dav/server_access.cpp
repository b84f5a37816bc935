// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/server_access.h"

#include <QHostAddress>

namespace geburtstage {

namespace {

bool isLoopback(const QString& host) {
    if (host.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString refusedAddress(const QUrl& url) {
    // Messages quote this form, so that a user name or password typed into the address is not
    // repeated on the screen.
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo);
    if (!url.isValid() || url.host().isEmpty())
        return QString::fromUtf8("„") + shown + QString::fromUtf8("“ ist keine Serveradresse.");
    if (!url.password().isEmpty())
        return QString::fromUtf8("Das Passwort gehört nicht in die Adresse; Geburtstage fragt "
                                 "danach.");
    if (url.scheme() == "https")
        return {};
    if (url.scheme() == "http" && isLoopback(url.host()))
        return {};
    if (url.scheme() == "http")
        return QString::fromUtf8("Unverschlüsselt (http://) spricht Geburtstage nur mit diesem "
                                 "Rechner; für ") +
               url.host() + " bitte https:// verwenden.";
    return QString::fromUtf8("„") + shown +
           QString::fromUtf8("“ ist keine Serveradresse (https://…).");
}

} // namespace geburtstage
