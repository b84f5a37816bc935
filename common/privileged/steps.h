// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "step.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Steps as the window side builds them from its names (below the step's top, as
// posix_path gives them); each name goes to the root side as the bytes the kernel
// would get for it.
namespace privileged {

contained_tree::Names encodedNames(const QStringList& names);

Step makeFolders(Top top, const QStringList& names);
Step copyFile(const QStringList& names, int file, bool program);
Step writeMenuEntry(const QStringList& names, const QByteArray& entry);
Step removeFile(Top top, const QStringList& names);
Step removeEmptyFolder(Top top, const QStringList& names);
Step removeFilesBelow(Top top, const QStringList& names);
Step removeTree(Top top, const QStringList& names);
Step setMachineText(MachineEntry entry, const QString& key, const QString& valueName,
                    const QString& text);
Step setMachineNumber(MachineEntry entry, const QString& key, const QString& valueName,
                      quint32 number);
Step deleteMachineEntry(MachineEntry entry, const QString& key);
Step nameProduct(const QString& key);

} // namespace privileged
