// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// The file-name part of a path: what follows the last "/", "\" or ":", so lists
// written on Windows still find their files by name.
QString fileNamePart(const QString& path);

// The path when a file exists there, else the file-name part in the first of the
// folders (each ending in "/") that holds it; empty when none does.
QString findFile(const QString& path, const QStringList& folders);

} // namespace geburtstage
