// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steps.h"

#include <QFile>

namespace privileged {

namespace {

// Builds steps by filling in the fields an action uses and leaving the others at Step's defaults.
// Those defaults are valid enum values, so decode accepts them: a removeFile step still travels
// with entry AppPath and kind Text. File steps pass through fileStep and store steps through
// storeStep, while nameProduct sets its two fields itself. No names, keys or sizes are checked
// here.
Step fileStep(Action action, Top top, const QStringList& names) {
    Step step;
    step.action = action;
    step.top = top;
    step.names = encodedNames(names);
    return step;
}

Step storeStep(Action action, MachineEntry entry, const QString& key) {
    Step step;
    step.action = action;
    step.entry = entry;
    step.key = key.toStdString();
    return step;
}

} // namespace

// Keeps order and count, one encoded name for each given; an empty list gives empty names, which
// stand for the top itself.
contained_tree::Names encodedNames(const QStringList& names) {
    contained_tree::Names encoded;
    for (const QString& name : names)
        encoded.push_back(QFile::encodeName(name).toStdString());
    return encoded;
}

Step makeFolders(Top top, const QStringList& names) {
    return fileStep(Action::MakeFolders, top, names);
}

Step copyFile(const QStringList& names, int file, bool program) {
    Step step = fileStep(Action::CopyFile, Top::ProgramFiles, names);
    // Only the descriptor's number is kept; it is neither duplicated nor closed here.
    step.file = file;
    step.program = program;
    return step;
}

Step writeMenuEntry(const QStringList& names, const QByteArray& entry) {
    Step step = fileStep(Action::WriteMenuEntry, Top::Menu, names);
    // Copies by length, so zero bytes survive; an entry that makes the step larger than
    // largestStep is refused only in decode.
    step.bytes = entry.toStdString();
    return step;
}

Step removeFile(Top top, const QStringList& names) {
    return fileStep(Action::RemoveFile, top, names);
}

Step removeEmptyFolder(Top top, const QStringList& names) {
    return fileStep(Action::RemoveEmptyFolder, top, names);
}

Step removeFilesBelow(Top top, const QStringList& names) {
    return fileStep(Action::RemoveFilesBelow, top, names);
}

Step removeTree(Top top, const QStringList& names) {
    return fileStep(Action::RemoveTree, top, names);
}

Step setMachineText(MachineEntry entry, const QString& key, const QString& valueName,
                    const QString& text) {
    // The kind is left at its default, Text, which is what this value needs.
    Step step = storeStep(Action::SetMachineValue, entry, key);
    step.valueName = valueName.toStdString();
    step.bytes = text.toStdString();
    return step;
}

Step setMachineNumber(MachineEntry entry, const QString& key, const QString& valueName,
                      quint32 number) {
    Step step = storeStep(Action::SetMachineValue, entry, key);
    step.valueName = valueName.toStdString();
    // Without this the step would go out as a Text value with empty bytes, and number would not
    // match its kind.
    step.kind = ValueKind::Number;
    step.number = number;
    return step;
}

Step deleteMachineEntry(MachineEntry entry, const QString& key) {
    return storeStep(Action::DeleteMachineEntry, entry, key);
}

Step nameProduct(const QString& key) {
    Step step;
    step.action = Action::NameProduct;
    step.key = key.toStdString();
    return step;
}

} // namespace privileged
