// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace wecker {

// The files the alarm clock keeps in its data folder (a path ending in "/").

QString tablePath(const QString& dataFolder);

// The hour offset of the table's header line as the file holds it now; 0 when
// the file is missing or empty.
int hourOffsetOfTable(const QString& path);

// "Kaffee.wav", "Mittag.wav" and "Feierabend.wav", in this order.
QStringList defaultSoundNames();

// Writes each default sound that is missing from the folder, whatever the files
// that are there hold. Stops at the first failure and gives its error text.
QString writeMissingDefaultSounds(const QString& dataFolder);

} // namespace wecker
