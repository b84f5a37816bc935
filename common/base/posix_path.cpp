// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/posix_path.h"

#include <algorithm>

namespace posix_path {

namespace {

// C1 as well: five undefined bytes of Windows-1252 decode to it, and U+0085 ends a line.
bool hasControlCharacter(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
    });
}

// Serves absolute and relative paths alike: the empty part before a leading "/" is skipped, so the
// callers must test for it themselves.
std::optional<QStringList> namesOf(const QString& path) {
    QStringList names;
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        // Only the exact name ".." is refused; "..x" and "..." are ordinary names.
        if (name == ".." || hasControlCharacter(name))
            return std::nullopt;
        if (name != ".")
            names.append(name);
    }
    return names;
}

} // namespace

std::optional<QStringList> absoluteNames(const QString& path) {
    if (!path.startsWith('/'))
        return std::nullopt;
    return namesOf(path);
}

std::optional<QStringList> relativeNames(const QString& path) {
    if (path.startsWith('/'))
        return std::nullopt;
    std::optional<QStringList> names = namesOf(path);
    // "." and "./" leave no names and are refused, whereas absoluteNames accepts "/" with an empty
    // list.
    if (!names || names->isEmpty())
        return std::nullopt;
    return names;
}

// An empty list gives "/", so the result of absoluteNames can be turned back into a path.
QString joined(const QStringList& names) {
    return "/" + names.join('/');
}

std::optional<QStringList> namesFrom(const QString& top, const QString& path) {
    const std::optional<QStringList> pathNames = absoluteNames(path);
    const std::optional<QStringList> topNames = absoluteNames(top);
    // The size test must come before std::equal, which reads as many names from the path as top
    // has.
    if (!pathNames || !topNames || pathNames->size() < topNames->size())
        return std::nullopt;
    // Whole names are compared, not characters, so "/optx/a" does not count as below "/opt".
    if (!std::equal(topNames->cbegin(), topNames->cend(), pathNames->cbegin()))
        return std::nullopt;
    return pathNames->mid(topNames->size());
}

bool isBelow(const QString& path, const QString& top) {
    const std::optional<QStringList> names = namesFrom(top, path);
    // An empty list means that path is top itself. Note that namesFrom takes top first, isBelow
    // takes it second.
    return names && !names->isEmpty();
}

bool isPlainName(const QString& name) {
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    return !hasControlCharacter(name) &&
           std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c == '/' || c == '\\'; });
}

} // namespace posix_path
