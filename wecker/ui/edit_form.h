// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class LineFileEditor;
class MessageBoxes;

namespace wecker {

class AlarmTableDocument;

// The table editor "Weckzeiten": the lines of the alarm table in a fixed-width
// font. Its creation writes the default table when the file is missing and reads
// the table for the first time, a written default table after a short pause.
// While it is visible the alarm check pauses.
class TEditForm : public QWidget {
    Q_OBJECT
public:
    TEditForm(AlarmTableDocument& document, MessageBoxes& messages, QWidget* parent = nullptr);

    // A table with a line too long to edit is not shown: a message tells why.
    void setVisible(bool visible) override;

public slots:
    void EditOKBitBtnClick();
    void EditAbbrBitBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AlarmTableDocument& document;
    MessageBoxes& messages;
    LineFileEditor* editor;

    void FormCreate();
    void FormShow();
    QString tooLongToEdit() const;
};

} // namespace wecker
