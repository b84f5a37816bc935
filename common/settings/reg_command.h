// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// quendrix-reg: the settings store from the command line, in the manner of the
// Windows reg tool.
//
//   quendrix-reg query  KEY [/v NAME | /ve] [/s]
//   quendrix-reg add    KEY [/v NAME | /ve] [/t REG_SZ|REG_EXPAND_SZ|REG_DWORD] [/d DATA] [/f]
//   quendrix-reg delete KEY [/v NAME | /ve] [/f]
//   quendrix-reg export KEY FILE [/y]
//
// KEY starts with HKCU\ or HKLM\ (or HKEY_CURRENT_USER\, HKEY_LOCAL_MACHINE\).
// "/ve" names the key's default value. Nothing asks for confirmation, so "/f" and
// "/y" are accepted and ignored.
struct RegCommandResult {
    int exitCode = 0; // 0 on success, 1 on failure
    QString output;   // for stdout
    QString error;    // one line for stderr on failure
};

// Runs one command; the arguments come without the program's name.
RegCommandResult runRegCommand(const QStringList& arguments);
