// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/alarm_table.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace wecker {

// The alarm table file and the table last read from it, shared by the main
// window, which rings by it, and the editor, which writes it.
class AlarmTableDocument : public QObject {
    Q_OBJECT
public:
    explicit AlarmTableDocument(const QString& path, QObject* parent = nullptr);

    QString path() const { return filePath; }
    const AlarmTable& table() const { return alarmTable; }

    // Replaces the table by the file's. When the file cannot be opened the table
    // is left empty and `unreadable` follows `changed`.
    void load();
    // The file's lines as they stand, for editing: nothing when the file is
    // missing, nothing with the error text when it cannot be opened.
    std::optional<QStringList> fileLines(QString& error) const;
    // Replaces the file by these lines; the error text, empty when written.
    QString save(const QStringList& lines) const;

signals:
    // The table was read again, also when that left it empty.
    void changed();
    void unreadable();

private:
    QString filePath;
    AlarmTable alarmTable;
};

} // namespace wecker
