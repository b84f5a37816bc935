// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What went wrong in the system's words, in German: a table of the common errno
// values; the system's own text for the others.
QString germanSystemError(int error);
// The same for a text the system gave (strerror), where only that is known.
QString germanSystemError(const QString& systemText);
