// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class LineFileEditor;
class MessageBoxes;

namespace geburtstage {

class EventListDocument;

// The list editor: the whole list file as plain text. "OK" writes it back when it
// was changed, then the event-list document reads the file again.
class TEditForm : public QDialog {
    Q_OBJECT
public:
    TEditForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent = nullptr);

    // The "Öffnen" command once the sound is off: the editor, modally.
    void oeffnen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LineFileEditor* editor;

    EventListDocument& document;
    MessageBoxes& messages;

    void FormShow();
    void EditOKBitBtnClick();
    void EditAbbrBitBtnClick();
};

} // namespace geburtstage
