// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Qt reads a plain widget shown as a window as a "filler", which a screen reader
// does not present as a window. The window given reads as a frame, or as a dialog
// where it is shown as one. Called in its constructor, before anyone asks.
void readAsWindow(QWidget* window);
