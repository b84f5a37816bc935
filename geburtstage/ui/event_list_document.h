// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/event_list.h"
#include "rules/list_import.h"

#include <QObject>
#include <QString>

#include <optional>

namespace geburtstage {

// The list file "Geburtstage.ini" and the folders around it: the state every window
// of the birthday reminder reads and the dialogs change. Owned by main. It shows
// nothing itself: what went wrong comes back as the text the views show. Every
// write takes the list's lock, so a save and an import at the same time both land.
class EventListDocument : public QObject {
    Q_OBJECT
public:
    // Takes the current folder as the program's folder, finds and creates the data
    // folder below the documents folder, and seeds the list file from the program
    // folder's sample when there is none yet.
    explicit EventListDocument(QObject* parent = nullptr);
    // The same with another program folder, where the sample list is looked for.
    explicit EventListDocument(const QString& programFolder, QObject* parent = nullptr);

    // The data folder below the documents folder, with its "/" at the end; not made.
    static QString dataFolder();
    // The list file in it.
    static QString listFile();

    // Why the list could not be seeded ("Lesefehler Geburtstage.ini", "Schreibfehler "
    // and the path); empty when it was or did not need to be.
    const QString& seedingFailure() const { return seedFailure; }

    const QString& ProgPfad() const { return progPfad; }
    const QString& DatenPfad() const { return datenPfad; }
    const QString& IniDatei() const { return iniDatei; }
    const EventList& liste() const { return list; }

    // The day the entry dialog opens on, kept in the settings between runs.
    const QString& Edittag() const { return edittag; }
    void setEdittag(const QString& day) { edittag = day; }

    // Reads the list file; a missing or unreadable one gives an empty list. Gives the
    // countdown's text when the file held a countdown line, for the countdown hints.
    std::optional<QString> ladeini();
    // Writes the list file whole. Gives "Schreibfehler " and the path when it could
    // not be written (the old file stays), else an empty text.
    QString saveini();
    // Replaces the list file by the lines, as the raw list editor has them. Gives the
    // system's text when that failed, else an empty text.
    QString saveLines(const QStringList& lines);

    // Takes the list in memory only; saveini writes it.
    void setListe(const EventList& edited) { list = edited; }
    // Writes the edited list, reads the file back and tells the windows; gives what
    // saveini gives.
    QString store(const EventList& edited);
    // Reads the file again after it was written elsewhere and tells the windows.
    void reload();
    // Puts the entry lines' names on their days' lines in the file (an import),
    // then reads the file again and tells the windows when the list changed.
    ListImport importLines(const QStringList& lines);

signals:
    // The list was read again; carries what ladeini gave.
    void changed(const std::optional<QString>& countdownText);

private:
    QString progPfad;
    QString datenPfad;
    QString iniDatei;
    QString edittag = "01.01.";
    EventList list;
    QString seedFailure;

    void seedFromSample();
};

} // namespace geburtstage
