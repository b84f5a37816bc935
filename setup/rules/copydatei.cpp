// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copydatei.h"

#include "steps.h"

#include "base/posix_path.h"
#include "contained_files/contained_tree.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace setup {

namespace {

// A regular file only: a link, a pipe or a device is no file of the package.
contained_tree::Fd openSource(int package, const QStringList& names) {
    contained_tree::Fd file = contained_tree::open(package, privileged::encodedNames(names),
                                                   O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    struct stat info {};
    if (file.isOpen() && (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)))
        return contained_tree::Fd();
    return file;
}

} // namespace

bool copydatei(privileged::RootChannel& root, int package, const QString& source,
               const QStringList& destination, bool program) {
    const std::optional<QStringList> sourceNames = posix_path::relativeNames(source);
    if (!sourceNames || destination.isEmpty())
        return false;
    const contained_tree::Fd file = openSource(package, *sourceNames);
    return file.isOpen() && root.perform(privileged::copyFile(destination, file.get(), program));
}

} // namespace setup
