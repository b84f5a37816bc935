// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the single-byte encoding of every text file the programs read or
// write. Characters it cannot hold become its replacement character "?".
QByteArray toCodePage(const QString& text);
QString fromCodePage(const QByteArray& bytes);

// The text as the code page keeps it: what a save and a load make of it.
QString throughCodePage(const QString& text);
