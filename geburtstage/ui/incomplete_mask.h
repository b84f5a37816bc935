// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// What a masked field says when it loses the focus with a digit missing.
inline const QString incompleteMaskMessage =
    "Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig";

} // namespace geburtstage
