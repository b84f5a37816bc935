// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Replaces a whole file so that readers, and a machine that stops at any moment,
// see the old content or the new one, never a half:
// - a symbolic link of the user's own is followed and its target replaced; the
//   link stays (a link of another user is replaced itself, so root writing in a
//   user's folder is not led elsewhere);
// - the new file is written beside the target, takes the target's mode (and
//   owner where the system allows), is synced, renamed over it, and the folder
//   is synced;
// - a target the user may not write is not replaced, as a plain write would not.
// Every call is checked; on any failure the new file is removed, the old one is
// left whole and the system's error text is returned. Empty text on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes);
// The path as the kernel takes it: bytes that need not be UTF-8.
QString writeFileAtomically(const QByteArray& path, const QByteArray& bytes);
