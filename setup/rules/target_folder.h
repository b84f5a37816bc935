// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace setup {

// The folder field's text when the machine names no program files folder.
QString designFolderText();

// The program folder below the maker's folder, such as "/Quendrix/Wecker/", from
// PROGRAMMORDNER ("Wecker", "/Wecker", "Wecker/"; "\" as written on Windows counts
// as "/"). The name is cut at 255 characters first.
QString composeProgramFolder(const QString& programmOrdner);

// The folder field's text as it is when the field is left: through the code page,
// at most 255 characters, a fixed folder when shorter than 10 characters, and
// ending in "/".
QString normaliseFolderField(const QString& text);

} // namespace setup
