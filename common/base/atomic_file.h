#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to a new file in the target's folder, flushes it to disk and
// renames it over the target, so readers see the old file or the new one, never
// a half. Every write and the close are checked; on any failure the new file is
// removed and the system's error text is returned. Empty text on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);
