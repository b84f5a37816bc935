#pragma once

#include <functional>

// Runs the event loop until the condition holds; false after a wait generous
// enough for a loaded machine.
bool waitFor(const std::function<bool()>& condition);
