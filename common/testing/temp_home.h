// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, the XDG folders and the machine-wide root at a fresh temporary
// folder for as long as it lives, so no test touches the real home or system.
class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir.path(); }
    // Root of the machine-wide side (store, /opt, menus, system autostart).
    QString systemRoot() const { return dir.path() + "/system"; }
    // A path below the temporary folder; the parent folders are created.
    QString file(const QString& relative) const;

private:
    QTemporaryDir dir;
    QList<QPair<QByteArray, QByteArray>> saved;
    void set(const char* name, const QString& value);
};

// Writes the bytes to the file, making its folders first.
void writeTestFile(const QString& path, const QByteArray& bytes);
