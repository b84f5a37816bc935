#include "event_list_document.h"

#include "gt_settings.h"
#include "rules/seeding.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileInfo>

namespace geburtstage {

namespace {

const QString listFileName = "Geburtstage.ini";

} // namespace

EventListDocument::EventListDocument(MessageBoxes& messages, QObject* parent)
    : EventListDocument(messages, QDir::currentPath() + "/", parent) {}

EventListDocument::EventListDocument(MessageBoxes& messages, const QString& programFolder,
                                     QObject* parent)
    : QObject(parent), messages(messages), progPfad(programFolder) {
    QString personal = readPersonalFolder().value_or(fallbackPersonalFolder());
    while (personal.endsWith('/'))
        personal.chop(1);
    datenPfad = personal + "/Geburtstage/";
    QDir().mkpath(datenPfad);
    iniDatei = datenPfad + listFileName;
    if (!QFileInfo(iniDatei).isFile())
        seedFromSample();
}

void EventListDocument::seedFromSample() {
    switch (seedEventList(progPfad + listFileName, iniDatei, progPfad)) {
    case SeedResult::SampleUnreadable:
        messages.showMessage("Lesefehler Geburtstage.ini");
        break;
    case SeedResult::ListNotWritten:
        messages.showMessage("Schreibfehler " + iniDatei);
        break;
    case SeedResult::Seeded:
        break;
    }
}

std::optional<QString> EventListDocument::ladeini() {
    return geburtstage::ladeini(list, iniDatei, datenPfad);
}

bool EventListDocument::saveini() {
    if (geburtstage::saveini(list, iniDatei).isEmpty())
        return true;
    messages.showMessage("Schreibfehler " + iniDatei);
    return false;
}

// The list read back, not the edited one, is what the windows show: a file that was
// not written gives back what it held.
void EventListDocument::store(const EventList& edited) {
    setListe(edited);
    saveini();
    emit changed(ladeini());
}

void EventListDocument::reload() {
    emit changed(ladeini());
}

EventListDocument::Imported EventListDocument::importLines(const QStringList& lines) {
    Imported imported{mergeEntryLines(list.mainList, lines), true};
    if (imported.merged.added.isEmpty())
        return imported;
    EventList edited = list;
    edited.mainList = imported.merged.mainList;
    setListe(edited);
    imported.written = saveini();
    emit changed(ladeini());
    return imported;
}

} // namespace geburtstage
