// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Uninstall.ini" through the removal checks, never deleting anything: what the
// lines name is judged by the same rules as in a removal, and an independent
// model of the POSIX rules must agree with every verdict.
#include "fuzz_home.h"

#include "base/line_file.h"
#include "base/posix_path.h"
#include "contained_files/install_layout.h"
#include "rules/start_data.h"
#include "rules/uninstall_ini.h"

using namespace uninstall;

namespace {

// The model: a path is below a folder when, read as the kernel reads it, it
// starts at "/", never steps up, holds no byte the kernel would cut or a reader
// misread (a control character), and its names begin with the folder's names.
bool modelIsAtOrBelow(const QString& path, const QStringList& folderNames) {
    if (!path.startsWith('/'))
        return false;
    QStringList names;
    for (const QString& name : path.split('/')) {
        for (const QChar c : name) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
                return false;
        }
        if (name == "..")
            return false;
        if (!name.isEmpty() && name != ".")
            names.append(name);
    }
    return names.mid(0, folderNames.size()) == folderNames && names.size() >= folderNames.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QList<UninstallIniLine> lines = readUninstallIniLines(decodeLines(bytes));
    const std::optional<QList<UninstallIniLine>> fromFile =
        readUninstallIni(writeFuzzFile("Uninstall.ini", bytes));
    require(fromFile && fromFile->size() == lines.size(), "the file reads as its bytes");

    const QString installFolder = "/opt/Quendrix/Geburtstage/";
    const QStringList installNames = {"opt", "Quendrix", "Geburtstage"};

    for (const UninstallIniLine& line : lines) {
        require(line.value.size() <= 255 && !line.value.endsWith(' '), "value cut and trimmed");
        const std::optional<QStringList> below = posix_path::namesFrom(installFolder, line.value);
        require(below.has_value() == modelIsAtOrBelow(line.value, installNames),
                "the judgement of a path disagrees with the model");
        if (below) {
            require(posix_path::joined(installNames + *below) ==
                        posix_path::joined(*posix_path::absoluteNames(line.value)),
                    "the names below lead elsewhere");
            for (const QString& name : *below)
                require(!name.isEmpty() && name != "." && name != ".." && !name.contains('/'),
                        "a name below is no single step");
        }
        require(!posix_path::isBelow(line.value, "/opt") || line.value.startsWith('/'),
                "a relative path counts as below");
        if (const std::optional<RegistryValueName> named = regkeyValue(line.value)) {
            require(line.value == named->key + ":" + line.value.mid(named->key.size() + 1),
                    "key and value name split at the first colon");
            require(!named->key.contains(':') && named->value.size() <= 255, "value name");
        }
        const QString folderOfValue = installFolderOf(line.value);
        require(folderOfValue.isEmpty() ||
                    (folderOfValue.endsWith('/') && line.value.startsWith(folderOfValue)),
                "install folder of an uninstall string");
        require(line.value.endsWith(install_layout::productOf(line.value)),
                "product of a display name");
    }
    return 0;
}
