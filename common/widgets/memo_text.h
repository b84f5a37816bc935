// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QPlainTextEdit;

// The memo's lines joined by "\n", each exactly as the document holds it.
// QPlainTextEdit::toPlainText would turn every no-break space into a blank, and
// so change lines of a list the user never touched.
QString memoText(const QPlainTextEdit& memo);
