// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Adds the bytes at the end of the file, creating it when missing; what the file
// held is never rewritten. False when the file can be neither opened nor created,
// or when not all bytes were written.
bool appendToFile(const QString& path, const QByteArray& bytes);
