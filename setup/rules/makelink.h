// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/desktop_entry.h"

#include <QString>

namespace setup {

// Writes one shortcut as a desktop entry named after the link file: it starts the
// target in the target's folder, or opens it with the desktop's default program
// when the target is no program. Arguments are set only when longer than 1
// character, the icon only when longer than 5 (a relative one lies in the target's
// folder), the description only when longer than 1. An empty string means not
// given. False when the entry could not be written.
bool makelink(const QString& linkFile, const QString& target, const QString& arguments,
              const QString& icon, const QString& description);

// The entry makelink writes.
DesktopEntry linkEntry(const QString& linkFile, const QString& target, const QString& arguments,
                       const QString& icon, const QString& description);

} // namespace setup
