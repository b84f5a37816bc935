// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/dunst_server.h"

#include "testing/wait_for.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

namespace {

// Runs dunstctl once for each question or command and turns its output into counts, notices and
// menu lines. The constructor notes how many notices the history already holds, and history()
// later leaves that many out.
QByteArray dunstctl(const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start("dunstctl", arguments);
    const bool finished = process.waitForFinished(30000);
    // A program that did not start or did not end within 30 seconds also counts as failed.
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

QString field(const QJsonObject& entry, const char* name) {
    return entry.value(name).toObject().value("data").toString();
}

} // namespace

DunstServer::DunstServer() : before(everyNotice().size()) {}

int DunstServer::displayed() const {
    bool ok = false;
    const QByteArray count = dunstctl({"count", "displayed"}, &ok).trimmed();
    // -1 keeps a failed call apart from an empty screen.
    return ok ? count.toInt() : -1;
}

std::vector<DunstNotice> DunstServer::history() const {
    std::vector<DunstNotice> notices = everyNotice();
    // The oldest notices are last, so shortening the list drops those from before: with 3 then and
    // 5 now, the first 2 stay. min keeps the unsigned subtraction from wrapping when the history
    // has shrunk.
    notices.resize(notices.size() - std::min(before, notices.size()));
    return notices;
}

std::vector<DunstNotice> DunstServer::everyNotice() const {
    const QJsonDocument json = QJsonDocument::fromJson(dunstctl({"history"}));
    std::vector<DunstNotice> notices;
    // Output that is not JSON turns into empty values along this chain and gives no notices.
    for (const QJsonValue& value : json.object().value("data").toArray().at(0).toArray()) {
        const QJsonObject entry = value.toObject();
        // The urgency is the part before the first bar: "low|Hello" gives "low".
        const QString message = field(entry, "message");
        notices.push_back({field(entry, "appname"), field(entry, "summary"), field(entry, "body"),
                           message.section('|', 0, 0)});
    }
    return notices;
}

bool DunstServer::pickAction() const {
    bool ok = false;
    dunstctl({"action", "0"}, &ok);
    return ok;
}

QStringList DunstServer::menu() const {
    QFile offered(qEnvironmentVariable("QUENDRIX_DUNST_MENU"));
    // Removed first, so that the wait below cannot end on the lines of an earlier menu.
    offered.remove();
    dunstctl({"context"});
    // dunst hands the lines to its menu after it answered.
    waitFor([&] { return offered.exists() && offered.size() > 0; });
    if (!offered.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(offered.readAll()).split('\n', Qt::SkipEmptyParts);
}
