#pragma once

#include "rules/entry_merge.h"
#include "rules/event_list.h"

#include <QObject>
#include <QString>

#include <optional>

class MessageBoxes;

namespace geburtstage {

// The list file "Geburtstage.ini" and the folders around it: the state every window
// of the birthday reminder reads and the dialogs change. Owned by main.
class EventListDocument : public QObject {
    Q_OBJECT
public:
    // Takes the current folder as the program's folder, finds and creates the data
    // folder below the documents folder, and seeds the list file from the program
    // folder's sample when there is none yet.
    explicit EventListDocument(MessageBoxes& messages, QObject* parent = nullptr);
    // The same with another program folder, where the sample list is looked for.
    EventListDocument(MessageBoxes& messages, const QString& programFolder,
                      QObject* parent = nullptr);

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
    // Writes the list file whole; a failure is reported, the old file stays.
    bool saveini();

    // Takes the list in memory only; saveini writes it.
    void setListe(const EventList& edited) { list = edited; }
    // Writes the edited list, reads the file back and tells the windows.
    void store(const EventList& edited);
    // Reads the file again after it was written elsewhere and tells the windows.
    void reload();
    // Adds the lines not in the list yet (same date and text) in calendar order,
    // writes the file when any is new and tells the windows. written is false only
    // when a write failed, which is reported.
    struct Imported {
        MergedEntries merged;
        bool written = true;
    };
    Imported importLines(const QStringList& lines);

signals:
    // The list was read again; carries what ladeini gave.
    void changed(const std::optional<QString>& countdownText);

private:
    MessageBoxes& messages;
    QString progPfad;
    QString datenPfad;
    QString iniDatei;
    QString edittag = "01.01.";
    EventList list;

    void seedFromSample();
};

} // namespace geburtstage
