// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "install_scope.h"
#include "removal_scope.h"
#include "step.h"

#include <string>

// The part of Setup and Uninstall that runs as root: no window, no file or
// variable of the user's; it does the steps the window side asks for, each
// checked here, below fixed tops reached only through the kernel's containment.
namespace privileged {

// The fixed tops, known when the root side starts and never again looked up.
struct RootTops {
    std::string programFiles;    // /opt
    std::string menu;            // /usr/local/share/applications
    std::string systemAutostart; // /etc/xdg/autostart
    std::string machineStore;    // /var/lib/Quendrix
    // The machine-wide folders as named when the root side starts.
    static RootTops current();
};

// Setup only installs and Uninstall only removes; each root side does only its own
// program's kinds of step.
enum class Purpose { Install, Removal };

// Whether the bytes may go to the kernel as one name: not empty, not "." or "..",
// without "/", "\", NUL or another control character.
bool isSafeName(const std::string& name);

// Whether the step is one the purpose asks for, on names that stay where its kind
// of step belongs (the maker's folder of the program files is never a target of
// its own, the menu's sweep stays in the maker's menu folder, no name of the menu
// or of an installed file begins with ".", ...). Which product a step may touch
// is decided by the root side's scope.
bool isAllowed(const Step& step, Purpose purpose);

class RootSide {
public:
    RootSide(RootTops tops, Purpose purpose);

    // Does an allowed step within the product's scope; false when it is not
    // allowed or fails.
    bool perform(const Step& step);

private:
    RootTops tops;
    Purpose purpose;
    InstallScope install;
    RemovalScope removal;

    bool performFileStep(const Step& step);
};

} // namespace privileged
