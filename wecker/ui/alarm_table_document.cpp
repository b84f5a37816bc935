/*
 * Keeps the alarm table in step with its file and tells listeners when it was read. load replaces
 * the table and emits the signals, while fileLines and save deal with the file alone. After a save
 * the table is therefore the old one until load is called.
 */
#include "alarm_table_document.h"

#include "base/line_file.h"

#include <QFile>

namespace wecker {

AlarmTableDocument::AlarmTableDocument(const QString& path, QObject* parent)
    : QObject(parent), filePath(path) {}

void AlarmTableDocument::load() {
    const std::optional<QStringList> lines = readLineFile(filePath);
    // A failed read empties the table, so alarms of an earlier read don't stay in force.
    alarmTable = lines ? ladeweckzeit(*lines) : AlarmTable{};
    emit changed();
    if (!lines)
        emit unreadable();
}

std::optional<QStringList> AlarmTableDocument::fileLines(QString& error) const {
    QFile file(filePath);
    if (!file.exists())
        return std::nullopt;
    // A missing file has already returned without an error text, so an error here means that
    // something is there but can't be opened, such as a folder of that name.
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    return decodeLines(file.readAll());
}

QString AlarmTableDocument::save(const QStringList& lines) const {
    return writeLineFile(filePath, lines);
}

} // namespace wecker
