// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace geburtstage {

// Starts "Geburtstage --sync" on its own, without input or output, when an import or
// export with a server was done from this data folder; what fails it writes to its
// log. The window's process never loads the network libraries itself.
void startServerSync(const QString& dataFolder);

} // namespace geburtstage
