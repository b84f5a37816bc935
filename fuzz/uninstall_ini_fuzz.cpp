// "Uninstall.ini" through the removal checks, never deleting anything: what the
// lines name is judged by the same rules as in a removal.
#include "fuzz_home.h"

#include "base/line_file.h"
#include "rules/start_data.h"
#include "rules/tree_removal.h"
#include "rules/uninstall_ini.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QList<UninstallIniLine> lines = readUninstallIniLines(decodeLines(bytes));
    const std::optional<QList<UninstallIniLine>> fromFile =
        readUninstallIni(writeFuzzFile("Uninstall.ini", bytes));
    require(fromFile && fromFile->size() == lines.size(), "the file reads as its bytes");

    const QStringList kept = {"/opt", "/opt/Quendrix", "/usr/share/applications/Quendrix",
                              fuzzHome() + "/data/Quendrix"};
    for (const QString& folder : kept)
        require(!mayRemoveTree(folder + "/", kept), "a kept folder may be removed");
    require(!mayRemoveTree("/", kept), "the root may be removed");

    for (const UninstallIniLine& line : lines) {
        require(line.value.size() <= 255 && !line.value.endsWith(' '), "value cut and trimmed");
        const QString folder = line.value.endsWith('/') ? line.value : line.value + "/";
        if (mayRemoveTree(folder, kept)) {
            const QString clean = QDir::cleanPath(folder);
            require(clean != "/" && !kept.contains(clean), "a kept folder passes the check");
        }
        if (const std::optional<RegistryValueName> named = regkeyValue(line.value)) {
            require(line.value == named->key + ":" + line.value.mid(named->key.size() + 1),
                    "key and value name split at the first colon");
            require(!named->key.contains(':') && named->value.size() <= 255, "value name");
        }
        const QString installFolder = installFolderOf(line.value);
        require(installFolder.isEmpty() ||
                    (installFolder.endsWith('/') && line.value.startsWith(installFolder)),
                "install folder of an uninstall string");
        require(line.value.endsWith(productOf(line.value)), "product of a display name");
    }
    return 0;
}
