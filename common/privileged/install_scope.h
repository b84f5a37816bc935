// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "step.h"

#include <QString>

#include <optional>
#include <string>

namespace privileged {

// What one install may touch. The first step that names the program folder, the
// product (by its menu folder, an old shortcut or its display name) or a key of
// the store pins it; every later step must stay within what is pinned, and the
// store's values that hold paths must lead into the pinned program folder; a name
// the store's text would not give back byte for byte is never pinned. So a window
// side that asks for more reaches no other product.
class InstallScope {
public:
    // The program files folder as the root side names it.
    explicit InstallScope(const std::string& programFiles);

    // Whether the step stays within the pins; what it names first is pinned then.
    bool admit(const Step& step);

private:
    QString programFiles;
    std::optional<contained_tree::Names> programFolder;
    std::optional<std::string> product;
    std::optional<std::string> appPathKey;
    std::optional<std::string> uninstallKey;

    bool admitProgramFolder(const Step& step);
    bool admitProduct(const std::string& name);
    bool admitMenuStep(const Step& step);
    bool admitValue(const Step& step);
    bool isEntryText(const Step& step);
    // T, the pinned program folder's path ending in "/"; empty before the pin.
    QString target() const;
};

} // namespace privileged
