// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "contained_files/contained_tree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One piece of work the window side of Setup or Uninstall asks of the root side:
// a short typed request that the root side checks itself before it does it.
namespace privileged {

// The fixed folders the root side works below.
enum class Top : std::uint8_t { ProgramFiles = 1, Menu, SystemAutostart };

enum class Action : std::uint8_t {
    MakeFolders = 1,    // each missing folder of the names
    CopyFile,           // the opened package file to the names
    WriteMenuEntry,     // bytes as a desktop entry of the menu
    RemoveFile,         // the file the names lead to
    RemoveEmptyFolder,  // the folder, when it is empty
    RemoveFilesBelow,   // every file below the folder, the folders stay
    RemoveTree,         // files, then folders from the deepest up, the folder last
    SetMachineValue,    // one value of an entry in the machine store
    DeleteMachineEntry, // an entry of the machine store with all it holds
    NameProduct,        // the one product a removal is about, by its entry's key
};

// The entries of the machine store the installers keep, by their key's parent.
enum class MachineEntry : std::uint8_t { AppPath = 1, Uninstall, WowUninstall };

enum class ValueKind : std::uint8_t { Text = 1, Number };

struct Step {
    Action action = Action::MakeFolders;
    // File steps: where, below which top.
    Top top = Top::ProgramFiles;
    contained_tree::Names names;
    // CopyFile: a program (the program file or the uninstaller), installed to run.
    bool program = false;
    // CopyFile: the package's file, opened by the window side; it travels beside
    // the encoded step, never inside it.
    int file = -1;
    // WriteMenuEntry: the entry; SetMachineValue: the text of a Text value.
    std::string bytes;
    // Store steps: the entry, its key's name (a program file or a base name), and
    // the value; NameProduct: the key.
    MachineEntry entry = MachineEntry::AppPath;
    std::string key;
    std::string valueName;
    ValueKind kind = ValueKind::Text;
    std::uint32_t number = 0;

    bool operator==(const Step& other) const;
};

// The largest encoded step; a menu entry is far smaller.
inline constexpr std::size_t largestStep = 64 * 1024;

std::string encode(const Step& step);
// None for bytes that are no whole step of known actions, tops and kinds, that
// end early or go on after it, or that are larger than largestStep.
std::optional<Step> decode(std::string_view bytes);

} // namespace privileged
