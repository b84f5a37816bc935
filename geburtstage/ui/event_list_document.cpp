// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "event_list_document.h"

#include "base/file_lock.h"
#include "base/line_file.h"
#include "base/system_error_text.h"
#include "gt_settings.h"
#include "panel_text.h"
#include "rules/seeding.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace geburtstage {

namespace {

const QString listFileName = "Geburtstage.ini";

} // namespace

EventListDocument::EventListDocument(QObject* parent)
    : EventListDocument(QDir::currentPath() + "/", parent) {}

EventListDocument::EventListDocument(const QString& programFolder, QObject* parent)
    : QObject(parent), progPfad(programFolder), datenPfad(dataFolder()),
      iniDatei(datenPfad + listFileName) {
    QDir().mkpath(datenPfad);
    seedFromSample();
}

QString EventListDocument::dataFolder() {
    QString personal = readPersonalFolder().value_or(fallbackPersonalFolder());
    while (personal.endsWith('/'))
        personal.chop(1);
    return personal + "/Geburtstage/";
}

QString EventListDocument::listFile() {
    return dataFolder() + listFileName;
}

// Under the lock, so that an import that starts at the same moment never finds the
// list missing after this copy has begun to seed it, or the other way round.
void EventListDocument::seedFromSample() {
    const FileLock lock(iniDatei, FileLock::Kind::Exclusive);
    if (QFileInfo(iniDatei).isFile())
        return;
    switch (seedEventList(progPfad + listFileName, iniDatei, progPfad)) {
    case SeedResult::SampleUnreadable:
        seedFailure = "Lesefehler Geburtstage.ini";
        break;
    case SeedResult::ListNotWritten:
        seedFailure = "Schreibfehler " + iniDatei;
        break;
    case SeedResult::Seeded:
        break;
    }
}

std::optional<QString> EventListDocument::ladeini() {
    return geburtstage::ladeini(list, iniDatei, datenPfad);
}

QString EventListDocument::saveini() {
    const FileLock lock(iniDatei, FileLock::Kind::Exclusive);
    if (lock.held() && geburtstage::saveini(list, iniDatei).isEmpty())
        return {};
    return "Schreibfehler " + iniDatei;
}

QString EventListDocument::saveLines(const QStringList& lines) {
    const FileLock lock(iniDatei, FileLock::Kind::Exclusive);
    if (!lock.held())
        return germanSystemError(lock.error());
    return germanSystemError(writeLineFile(iniDatei, lines));
}

// The list read back, not the edited one, is what the windows show: a file that was
// not written gives back what it held.
QString EventListDocument::store(const EventList& edited) {
    setListe(edited);
    const QString failure = saveini();
    emit changed(ladeini());
    return failure;
}

void EventListDocument::reload() {
    emit changed(ladeini());
}

// Read again also when nothing was new: the list may have been written by an
// import beside this copy since it was last read.
ListImport EventListDocument::importLines(const QStringList& lines) {
    const ListImport imported =
        importIntoList(iniDatei, lines, panelLineFits(QDate::currentDate().year()));
    if (imported.outcome != ListImport::Outcome::Done)
        return imported;
    EventList written;
    readEventLines(written, imported.merge.lines);
    if (written.mainList != list.mainList)
        reload();
    return imported;
}

} // namespace geburtstage
