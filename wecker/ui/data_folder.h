#pragma once

#include <QString>

namespace wecker {

// The documents folder the settings store names ("Personal") followed by
// "/Wecker/", created with any missing parents. A failed creation is not
// reported here: the first file written there reports it.
QString weckerDataFolder();

} // namespace wecker
