// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/dav_command_line.h"

#include "base/append_file.h"
#include "base/file_lock.h"
#include "base/system_error_text.h"
#include "dav/caldav_publish.h"
#include "dav/carddav_fetch.h"
#include "dav/dav_collections.h"
#include "dav/password_prompt.h"
#include "dav/secret_store.h"
#include "rules/sync_addresses.h"
#include "ui/event_list_document.h"
#include "ui/list_commands.h"

#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QTextStream>
#include <QTimeZone>

#include <climits>
#include <unistd.h>

namespace geburtstage {

namespace {

// Turns the command line into one import from or export to a server, or into a repeat of the
// remembered ones. runServerCommandLine has the arguments parsed into Options and hands them to
// runOnce; for --sync, runSync builds the same Options from each remembered address and calls
// runOnce for it with unattended set. runOnce checks the address, gets a password if there is a
// user, does the transfer and remembers address and password only after it succeeded. Passwords
// obtained during a run travel in one map keyed by login, so a later address with the same login
// reuses them. Errors come back as an exit code, with their text written to err.
struct Options {
    QString option; // --import, --export or --sync
    QString url;
    QString user;
    QByteArray caFile;
    bool remember = false;
    bool unattended = false; // run by --sync: nobody to ask
    QString wrong;           // why the options are wrong
};

// A relative path from where the program was called, in bytes as given.
QByteArray absolutePath(const QByteArray& path) {
    // From /home/anna, "ca.pem" becomes "/home/anna/ca.pem"; segments such as ".." are joined on
    // as they stand, not resolved.
    if (path.startsWith('/'))
        return path;
    char folder[PATH_MAX];
    // When the current folder cannot be read, the path goes back unchanged and stays relative.
    return ::getcwd(folder, sizeof folder) ? QByteArray(folder) + "/" + path : path;
}

Options readOptions(const QList<QByteArray>& arguments) {
    QStringList options;
    // The decoded copies serve for comparing and for text values. Both lists keep the same
    // indexes, so --ca-file can still take its raw bytes from arguments.
    for (const QByteArray& argument : arguments)
        options.append(QString::fromLocal8Bit(argument));
    Options read;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString& option = options.at(i);
        // An empty value counts as a missing one: --user "" ends in the last branch and is
        // reported as wrong.
        const bool hasValue = i + 1 < options.size() && !options.at(i + 1).isEmpty();
        // Only one action fits in a call. With --import A --export B the second finds option
        // already set and falls through to the error.
        if ((option == "--import" || option == "--export") && read.option.isEmpty() && hasValue) {
            read.option = option;
            // The increment consumes the value, so the loop does not take it for an option of its
            // own.
            read.url = options.at(++i);
        } else if (option == "--sync" && read.option.isEmpty()) {
            read.option = option;
        } else if (option == "--user" && hasValue) {
            read.user = options.at(++i);
        } else if (option == "--ca-file" && hasValue) {
            // Kept for --sync, which runs from another folder.
            read.caFile = absolutePath(arguments.at(++i));
        } else if (option == "--remember") {
            read.remember = true;
        } else {
            // The first misfit ends the parsing. Fields read until then stay set, so callers have
            // to look at wrong before using them.
            read.wrong = quoted(option) + QString::fromUtf8(" passt hier nicht.");
            return read;
        }
    }
    // Checked after the loop because the options may come in any order: --user anna --sync is
    // refused just like --sync --user anna.
    if (read.option.isEmpty())
        read.wrong = "Es fehlt --import ADRESSE, --export ADRESSE oder --sync.";
    else if (read.option == "--sync" && (!read.user.isEmpty() || !read.caFile.isEmpty()))
        read.wrong = QString::fromUtf8("--sync nimmt die Angaben des letzten Abgleichs.");
    return read;
}

int wrongOptions(const QString& why, QTextStream& err) {
    err << "Geburtstage: " << why << QString::fromUtf8(" Mehr mit „Geburtstage --help“.")
        << Qt::endl;
    return 2;
}

// The server a password belongs to: scheme, host and port.
QString serverOf(const QUrl& url) {
    // Two addresses on one server that differ only in path or user info give the same string, so
    // one stored password serves both for a given user.
    return url
        .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                  QUrl::RemoveUserInfo)
        .toString();
}

// An empty text is a valid answer: someone pressed Enter at the prompt. Only known tells that
// apart from having no password at all.
struct Password {
    bool known = false;
    QString text;
};

// The password of a user: the keyring's, unless a new one is to be remembered;
// else asked, but only when someone is there to answer. Passwords asked before in
// this run are taken again.
Password passwordFor(const ServerAccess& access, const Options& options,
                     QMap<QString, QString>& asked) {
    const QString server = serverOf(access.url);
    const QString login = access.user + "@" + server;
    // Comes before the keyring and before the unattended check, so a login already settled in this
    // run costs neither a lookup nor a prompt.
    if (asked.contains(login))
        return {true, asked.value(login)};
    // With --remember the keyring is passed over, or an outdated password in it would keep the new
    // one from being asked for.
    const StoredPassword stored =
        options.remember
            ? StoredPassword{}
            : lookUpPassword(server, access.user, options.unattended ? Unlock::Never : Unlock::Ask);
    // Has to come before askPassword, which would wait for an answer nobody gives.
    if (!stored.found && options.unattended)
        return {};
    const QString password = stored.found
                                 ? stored.password
                                 : askPassword(QString::fromUtf8("Passwort für ") + access.user +
                                               "@" + access.url.host() + ": ");
    // Passwords from the keyring are put in too, not just typed ones.
    asked.insert(login, password);
    return {true, password};
}

int importFromServer(const ServerAccess& access, QTextStream& out, QTextStream& err) {
    HttpClient client(access);
    // A client that could not be set up says so here, before the first request.
    if (!client.setupFailure().isEmpty())
        return failed(err, client.setupFailure());
    const FetchedCards fetched = fetchVCards(client, access.url);
    if (!fetched.failure.isEmpty())
        return failed(err, fetched.failure + " Es wurde nichts in die Liste geschrieben.");
    const VCardImport cards =
        readVCards(fetched.vcards, {QDate::currentDate(), QTimeZone::systemTimeZone()});
    // An empty address book is no error and goes on to importCards with nothing to add; it fails
    // only if cards arrived and none of the text was a vCard.
    if (fetched.cards > 0 && !cards.isVCard)
        return failed(err, "Das Adressbuch unter " + quoted(access.url.toDisplayString()) +
                               QString::fromUtf8(" enthält keine vCards. Es wurde nichts in die "
                                                 "Liste geschrieben."));
    // The one step that touches the list, so each failure above leaves it as it was.
    return importCards(cards, out, err);
}

QUrl singleCalendar(HttpClient& client, const QUrl& start, QString& failure) {
    const FoundCollections calendars = findCollections(client, start, CollectionKind::Calendar);
    // Assigned on success as well, so the caller can test failure without having cleared it.
    failure = calendars.failure;
    // Exporting to a guessed calendar could fill the wrong one, so with two or more the message
    // lists them for the user to choose from.
    if (calendars.urls.size() > 1) {
        QStringList names;
        for (const QUrl& url : calendars.urls)
            names.append(url.toDisplayString());
        failure = "Unter " + start.toDisplayString() + " gibt es mehrere Kalender; bitte einen " +
                  "davon angeben: " + names.join(", ") + ".";
    }
    // An empty address goes with a failure. value(0) also copes with an empty list, where at(0)
    // would not.
    return failure.isEmpty() ? calendars.urls.value(0) : QUrl();
}

int exportToServer(const ServerAccess& access, QTextStream& out, QTextStream& err) {
    // List and events are prepared before the client exists, so an unreadable or dateless list
    // ends the export without a request.
    const ListEntries entries = readListEntries();
    if (!entries.failure.isEmpty())
        return failed(err, entries.failure);
    const CalendarEvents events =
        calendarEventsOf(entries.mainList, QDateTime::currentDateTimeUtc());
    if (!events.failure.isEmpty())
        return failed(err,
                      QString::fromUtf8("Kalender ohne libical nicht möglich: ") + events.failure);
    // An emptied list would otherwise empty the calendar.
    if (events.events.isEmpty())
        return failed(err, "Die Liste hat keinen Eintrag mit Datum; es wurde nichts geschrieben.");
    HttpClient client(access);
    if (!client.setupFailure().isEmpty())
        return failed(err, client.setupFailure());
    QString failure;
    const QUrl calendar = singleCalendar(client, access.url, failure);
    if (!failure.isEmpty())
        return failed(err, failure);

    const QString dataFolder = EventListDocument::dataFolder();
    QDir().mkpath(dataFolder);
    // The name depends on the calendar found, not on the address typed, so the search has to come
    // first.
    const QString record = publishedEventsFile(dataFolder, calendar);
    // Two exports to one calendar at once would each think the other's events foreign.
    const FileLock lock(record, FileLock::Kind::Exclusive);
    if (!lock.held())
        return failed(err, quoted(record) + " kann nicht gesperrt werden: " +
                               germanSystemError(lock.error()) + ".");
    // Read only once the lock is held. The lock lasts until the function returns and so covers
    // reading, publishing and writing back.
    PublishedEvents published = readPublishedEvents(record);
    const Publication done = publishEvents(client, calendar, events.events, published);
    // Written before done.failure is looked at: after a failure halfway, the record still keeps
    // what published holds by then.
    const QString written = writePublishedEvents(record, published);
    if (!done.failure.isEmpty())
        return failed(err, done.failure);
    if (!written.isEmpty())
        return failed(err, quoted(record) + " kann nicht geschrieben werden: " +
                               germanSystemError(written) + ".");
    out << "Export nach " << quoted(calendar.toDisplayString()) << ": "
        << counted(done.added, "Termin neu", "Termine neu") << ", " << done.changed
        << QString::fromUtf8(" geändert, ") << done.deleted << QString::fromUtf8(" gelöscht, ")
        << done.unchanged << QString::fromUtf8(" unverändert");
    // This count and the next three appear only above zero, while the four before them and the
    // skipped lines are always named.
    if (done.adopted > 0)
        out << ", " << done.adopted
            << QString::fromUtf8(" schon genau so auf dem Server und übernommen");
    if (done.deletedOnServer > 0)
        out << ", " << done.deletedOnServer
            << QString::fromUtf8(" auf dem Server gelöscht und nicht neu angelegt");
    if (done.leftAlone > 0)
        out << ", " << done.leftAlone
            << QString::fromUtf8(" auf dem Server inzwischen anders und nicht angerührt");
    if (done.unversioned > 0)
        out << ", " << done.unversioned
            << QString::fromUtf8(" vom Server ohne ETag angenommen und künftig nicht angerührt");
    out << ", "
        << counted(events.skipped, "Zeile ohne Datum oder doppelt übergangen",
                   "Zeilen ohne Datum oder doppelt übergangen")
        << "." << Qt::endl;
    return 0;
}

// The user of the address counts when --user names none; the password is needed
// only when there is a user.
int runOnce(const Options& options, QMap<QString, QString>& passwords, QTextStream& out,
            QTextStream& err) {
    const QUrl given(options.url);
    const QString refused = refusedAddress(given);
    if (!refused.isEmpty())
        return failed(err, refused);
    ServerAccess access;
    // The address used for requests, messages and remembering carries no user info; of that part
    // only the user name is read.
    access.url = given.adjusted(QUrl::RemoveUserInfo);
    access.user = options.user.isEmpty() ? given.userName() : options.user;
    access.caFile = options.caFile;
    if (!access.user.isEmpty()) {
        const Password password = passwordFor(access, options, passwords);
        // Logging in with none would only count against the account on the server.
        if (!password.known)
            return failed(err, QString::fromUtf8("Für ") + access.user + "@" + access.url.host() +
                                   QString::fromUtf8(" ist kein Passwort gemerkt (oder der "
                                                     "Schlüsselbund ist gesperrt); übersprungen."));
        access.password = password.text;
    }
    // --sync was branched off earlier, so whatever is not --import is an export here.
    const int code = options.option == "--import" ? importFromServer(access, out, err)
                                                  : exportToServer(access, out, err);
    // Leaving here keeps a failed address out of what --sync repeats, and a password from a failed
    // run out of the keyring.
    if (code != 0)
        return code;
    const QString dataFolder = EventListDocument::dataFolder();
    QDir().mkpath(dataFolder);
    rememberSyncAddress(
        syncAddressesFile(dataFolder),
        {options.option, access.url.toString(QUrl::FullyEncoded), access.user, options.caFile});
    if (options.remember && !access.user.isEmpty()) {
        const QString notKept = keepPassword(serverOf(access.url), access.user, access.password);
        // The transfer itself is done, so a password that could not be kept is only reported and
        // the exit code stays 0.
        if (!notKept.isEmpty())
            err << "Geburtstage: Das Passwort ist nicht gemerkt: " << notKept << "." << Qt::endl;
    }
    return 0;
}

// Started by the running copy without a terminal: what fails goes into the log.
int runSync(QTextStream& out, QTextStream& err) {
    const QString dataFolder = EventListDocument::dataFolder();
    const QList<SyncAddress> addresses = readSyncAddresses(syncAddressesFile(dataFolder));
    if (addresses.isEmpty())
        return failed(err, "Es gab noch keinen Import oder Export mit einem Server.");
    int code = 0;
    // Shared by all addresses: an import and an export with the same login need one keyring
    // lookup.
    QMap<QString, QString> passwords;
    for (const SyncAddress& address : addresses) {
        QString problem;
        // Collected in a string because the same text goes both to err and into the log.
        QTextStream problems(&problem);
        // The last three values are remember, unattended and wrong: nothing new is stored and
        // nobody is asked.
        Options options{address.option, address.url, address.user, address.caFile, false, true, {}};
        // A failing address does not stop the ones after it; one failure is enough to make the
        // exit code 1.
        if (runOnce(options, passwords, out, problems) != 0) {
            code = 1;
            // The stream buffers, so without this problem could still be empty or cut short when
            // it is read.
            problems.flush();
            err << problem;
            // simplified() folds line breaks into spaces, so each failure takes one line in the
            // log.
            const QString line = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss ") +
                                 address.option + " " + address.url + ": " +
                                 QString(problem).remove("Geburtstage: ").simplified() + "\n";
            // Joined without a slash, so dataFolder() has to end in one.
            appendToFile(dataFolder + "Abgleich.log", line.toUtf8());
        }
    }
    return code;
}

} // namespace

int runServerCommandLine(const QList<QByteArray>& arguments, QTextStream& out, QTextStream& err) {
    const Options options = readOptions(arguments);
    // Before the test for --sync, because a refused --sync has option set as well.
    if (!options.wrong.isEmpty())
        return wrongOptions(options.wrong, err);
    if (options.option == "--sync")
        return runSync(out, err);
    QMap<QString, QString> passwords;
    return runOnce(options, passwords, out, err);
}

} // namespace geburtstage
