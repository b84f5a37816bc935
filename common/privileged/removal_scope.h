// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "step.h"

#include <optional>
#include <string>

namespace privileged {

// What one removal may touch, decided from the machine store the root side owns:
// the window side names the product once, by its entry's key, and the entry then
// leads to its install folder below the program files, its menu folder and
// entries, its entry in the system autostart and the store entries of that key.
class RemovalScope {
public:
    RemovalScope(const std::string& programFiles, const std::string& machineStore);

    // Whether the step stays within what the named product's entry leads to; the
    // step that names the product reads the entry, and no other may follow it.
    bool admit(const Step& step);

private:
    std::string programFiles;
    std::string machineStore;
    std::optional<std::string> name;
    std::optional<contained_tree::Names> installFolder;
    std::optional<std::string> product;

    bool nameProduct(const std::string& key);
    bool admitMenuStep(const Step& step) const;
};

} // namespace privileged
