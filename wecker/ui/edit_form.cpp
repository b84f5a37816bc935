// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_form.h"

#include "alarm_table_document.h"
#include "rules/alarm_table.h"
#include "widgets/form_helpers.h"
#include "widgets/line_file_editor.h"
#include "widgets/message_box.h"
#include "widgets/window_role.h"

#include <QFile>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

namespace wecker {

namespace {

// A default table just written is read only after this pause.
constexpr std::chrono::milliseconds pauseAfterDefaultTable(250);
// Room below the field for the buttons, as the form was laid out.
constexpr int spaceBelowMemo = 41;
// The memo lays out a line as a whole: a megabyte on one line freezes the window
// for seconds and leaves it answering only now and then. Alarm lines are short.
constexpr qsizetype longestEditableLine = 4096;

} // namespace

TEditForm::TEditForm(AlarmTableDocument& document, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      document(document), messages(messages) {
    readAsWindow(this);
    setObjectName("EditForm");
    setWindowTitle("Weckzeiten");
    resize(384, 262);
    setFont(pixelFont("Arial", 13));
    centreOnScreen(this);

    editor = new LineFileEditor(pixelFont("Courier New", 13),
                                style()->standardIcon(QStyle::SP_DialogApplyButton), spaceBelowMemo,
                                this);
    editor->setLines(defaultTable());
    editor->setFocus();
    connect(editor, &LineFileEditor::okClicked, this, &TEditForm::EditOKBitBtnClick);
    connect(editor, &LineFileEditor::cancelClicked, this, &TEditForm::EditAbbrBitBtnClick);

    FormCreate();
}

void TEditForm::FormCreate() {
    const QString path = document.path();
    if (!QFile::exists(path)) {
        const QString error = document.save(editor->lines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + path + ": " + error);
            return;
        }
        // The windows stay live meanwhile.
        QTimer::singleShot(pauseAfterDefaultTable, this, [this] { document.load(); });
        return;
    }
    document.load();
}

void TEditForm::setVisible(bool visible) {
    if (visible && !isVisible()) {
        const QString refusal = tooLongToEdit();
        if (!refusal.isEmpty()) {
            messages.showMessage(refusal);
            return;
        }
    }
    QWidget::setVisible(visible);
}

QString TEditForm::tooLongToEdit() const {
    QString error;
    const std::optional<QStringList> lines = document.fileLines(error);
    if (!lines)
        return {};
    for (const QString& line : *lines) {
        if (line.size() > longestEditableLine) {
            return "Die Datei " + document.path() + " enthält eine Zeile mit mehr als " +
                   QString::number(longestEditableLine) +
                   " Zeichen und kann hier nicht bearbeitet werden.";
        }
    }
    return {};
}

void TEditForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Not when the window comes back from the task bar: only a real showing loads.
    if (!event->spontaneous())
        FormShow();
}

void TEditForm::FormShow() {
    QString error;
    if (const std::optional<QStringList> lines = document.fileLines(error))
        editor->setLines(*lines);
    else if (!error.isEmpty())
        messages.showMessage(error);
    editor->setModified(false);
    // Typing goes to the text, not to the button that closed the window last.
    editor->setFocus();
}

void TEditForm::EditOKBitBtnClick() {
    if (editor->isModified()) {
        const QString error = document.save(editor->lines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + document.path() + ": " + error);
            // The box belongs to the main window, which took the keyboard with it.
            activateWindow();
            editor->setFocus();
            return;
        }
    }
    editor->setModified(false);
    document.load();
    hide();
}

// The edits stay in the field only until the next showing loads the file again.
void TEditForm::EditAbbrBitBtnClick() {
    hide();
}

} // namespace wecker
