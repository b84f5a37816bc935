// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// What must hold when imported entry lines are merged into a list file's lines:
// every line of the file is still there in its place, unchanged or, the line its
// day shows, with names added before its picture part and within the 255
// characters a panel reads; every name imported is on its day's line afterwards or
// was reported as not fitting; merging the same lines again adds nothing.
void checkDayLineMerge(const QStringList& fileLines, const QStringList& entryLines);
