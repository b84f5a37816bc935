#pragma once

#include <QStringList>

#include <optional>

// Setup and Uninstall need root. Started without it, they run themselves again
// through pkexec in the same folder and on the same display, and end with that
// run's exit code. Empty when pkexec is missing or the user refused or failed to
// authenticate: the program then runs on without rights and fails where the
// rights are needed.
std::optional<int> rerunAsRoot(const QStringList& arguments);
