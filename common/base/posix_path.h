// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Paths judged by the POSIX rules alone, without asking the disk: only a leading
// "/" makes a path absolute (":x" is a plain name), "//" is "/", "." names the
// folder it stands in, and ".." is refused outright, since it cannot be resolved
// without knowing which components are links. A name holding a control character
// (U+0000 to U+001F, U+007F to U+009F) is refused as well: the kernel would cut it
// at a NUL ("..<NUL>x" is "..").
namespace posix_path {

// The names of an absolute path without empty and "." components; none when the
// path is not absolute or holds "..". "/" gives no names.
std::optional<QStringList> absoluteNames(const QString& path);

// The names of a relative path as above; none when it is absolute, empty or
// holds "..".
std::optional<QStringList> relativeNames(const QString& path);

// "/" followed by the names joined by "/".
QString joined(const QStringList& names);

// The names that lead from top down to path, when path is top (no names) or lies
// below it, both judged as above; none otherwise.
std::optional<QStringList> namesFrom(const QString& top, const QString& path);

// Whether path lies strictly below top.
bool isBelow(const QString& path, const QString& top);

// One name that can stand for a file of its own in a folder: not empty, not "."
// or "..", no "/", no "\" (a folder separator where the name was written), no
// control character.
bool isPlainName(const QString& name);

} // namespace posix_path
