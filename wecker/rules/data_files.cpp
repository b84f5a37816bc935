// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data_files.h"

#include "base/atomic_file.h"
#include "base/line_file.h"
#include "rules/alarm_table.h"

#include <QFile>

namespace wecker {

namespace {

// Locates the table and the default sounds in the data folder, reads the table's hour offset and
// fills in missing sounds from the copies embedded as Qt resources.
QByteArray embeddedSound(const QString& name) {
    QFile file(":/wecker/sounds/" + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

QString tablePath(const QString& dataFolder) {
    return dataFolder + "Weckzeit.ini";
}

int hourOffsetOfTable(const QString& path) {
    const std::optional<QStringList> lines = readLineFile(path);
    // Checked before first(), which needs a list that is not empty.
    if (!lines || lines->isEmpty())
        return 0;
    return readHourOffset(lines->first());
}

QStringList defaultSoundNames() {
    return {"Kaffee.wav", "Mittag.wav", "Feierabend.wav"};
}

QString writeMissingDefaultSounds(const QString& dataFolder) {
    for (const QString& name : defaultSoundNames()) {
        const QString path = dataFolder + name;
        // Presence alone decides, so a user's own "Kaffee.wav" stays. After a failure, sounds
        // already written remain and the next call skips them.
        if (QFile::exists(path))
            continue;
        const QString error = writeFileAtomically(path, embeddedSound(name));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace wecker
