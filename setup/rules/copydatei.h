#pragma once

#include <QString>

// Copies one file in blocks of 64 KiB, keeping the source's modification time and
// permissions. The copy goes to a new file beside the destination that replaces it
// only when every write and the close have succeeded, so a failed copy (a full
// disk) leaves no cut file behind, and a program that is running can be replaced.
// A relative source is opened in the current folder.
bool copydatei(const QString& source, const QString& destination);
