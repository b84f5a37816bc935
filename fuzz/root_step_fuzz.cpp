// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A step as the root side of Setup and Uninstall receives it from the window side:
// what decodes is one whole step that encodes back to the same bytes, a step the
// root side would do names only single safe names, none hidden in the menu, and
// as the first step of a conversation nothing is copied or removed before the
// program folder or the product is known, and no folder is pinned whose name is
// no UTF-8.
#include "fuzz_home.h"

#include "root_side.h"
#include "step.h"

using namespace privileged;

namespace {

void checkAllowedNames(const Step& step) {
    for (const std::string& name : step.names) {
        require(isSafeName(name), "an allowed step holds an unsafe name");
        require(name.find('\0') == std::string::npos && name.find('/') == std::string::npos &&
                    name != "." && name != "..",
                "an allowed step holds a name that leads elsewhere");
        require(step.top != Top::Menu || name.front() != '.', "a hidden name in the menu");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Step> step = decode(bytes);
    if (!step)
        return 0;
    require(encode(*step) == bytes, "a step does not encode back to its bytes");
    for (const Purpose purpose : {Purpose::Install, Purpose::Removal}) {
        if (isAllowed(*step, purpose))
            checkAllowedNames(*step);
    }
    InstallScope install("/opt");
    if (install.admit(*step)) {
        require(step->action != Action::CopyFile, "a file copied before its program folder");
        for (const std::string& name : step->names) {
            const QByteArray bytes = QByteArray::fromStdString(name);
            require(step->action != Action::MakeFolders ||
                        QString::fromUtf8(bytes).toUtf8() == bytes,
                    "a folder pinned whose name the store would not give back as it is");
        }
    }
    RemovalScope removal("/opt", "/nonexistent");
    require(!removal.admit(*step), "a step admitted before a product is named from the store");
    return 0;
}
