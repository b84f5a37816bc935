// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two editors' load and save: a list file shown in a memo and read back
// after an edit elsewhere keeps every line the edit did not touch, byte for byte.
#include "fuzz_home.h"

#include "base/line_file.h"
#include "widgets/memo_text.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QStringList lines = decodeLines(bytes);
    // A CR on its own inside a line is a line break to the memo: such a file is
    // shown, not judged.
    for (const QString& line : lines) {
        if (line.contains('\r'))
            return 0;
    }
    static QPlainTextEdit memo;
    memo.setPlainText(lines.join('\n'));
    require(memoText(memo) == lines.join('\n'), "the memo shows other text than the file");

    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("\nNeue Zeile");
    const QByteArray saved = encodeLines(memoText(memo).split('\n'));
    require(saved == encodeLines(lines + QStringList{"Neue Zeile"}) || lines.isEmpty(),
            "an edit at the end changes other lines");
    return 0;
}
