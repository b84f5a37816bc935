// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_form.h"

#include "base/line_file.h"
#include "base/read_file.h"
#include "base/system_error_text.h"
#include "dialog_frame.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "hints.h"
#include "widgets/form_helpers.h"
#include "widgets/line_file_editor.h"
#include "widgets/message_box.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include <cerrno>

namespace geburtstage {

namespace {

// Room below the memo for the buttons, as the form was laid out.
constexpr int spaceBelowMemo = 39;

} // namespace

TEditForm::TEditForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), document(document), messages(messages) {
    frameDialog(this, "EditForm", "Edit");
    resize(624, 441);
    centreOnScreen(this);

    editor = new LineFileEditor(pixelFont("Arial", 13), okGlyph(), spaceBelowMemo, this);
    // The hints reach the main window's status bar too.
    setHint(editor->findChild<QPlainTextEdit*>("Memo"), "Liste");
    setHint(editor->findChild<QPushButton*>("EditAbbrBitBtn"), "Abbruch Eingabe");
    setHint(editor->findChild<QPushButton*>("EditOKBitBtn"), "Abschluss Eingabe");
    connect(editor, &LineFileEditor::okClicked, this, &TEditForm::EditOKBitBtnClick);
    connect(editor, &LineFileEditor::cancelClicked, this, &TEditForm::EditAbbrBitBtnClick);
    setFocusProxy(editor);
}

void TEditForm::oeffnen() {
    exec();
}

void TEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// A missing file leaves the memo with what it held before.
void TEditForm::FormShow() {
    const ReadFile file = readWholeFile(document.IniDatei());
    if (file.ok)
        editor->setLines(decodeLines(file.bytes));
    else if (file.error != ENOENT)
        messages.showMessage("Lesefehler " + document.IniDatei() + ": " +
                             germanSystemError(file.error));
    editor->setModified(false);
    editor->setFocus();
}

// A file that cannot be written keeps the dialog open with its text, and the
// main window keeps what it had loaded.
void TEditForm::EditOKBitBtnClick() {
    if (editor->isModified()) {
        const QString error = document.saveLines(editor->lines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + document.IniDatei() + ": " + error);
            return;
        }
    }
    editor->setModified(false);
    document.reload();
    accept();
}

void TEditForm::EditAbbrBitBtnClick() {
    reject();
}

} // namespace geburtstage
