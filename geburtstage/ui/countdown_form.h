// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class MessageBoxes;
class QLabel;
class QLineEdit;
class QPushButton;

namespace geburtstage {

class EventListDocument;

// The countdown dialog: the moment and the text the main window counts down to.
// "OK" hands both to the event-list document, which saves and reloads the list.
class TCountdownForm : public QDialog {
    Q_OBJECT
public:
    TCountdownForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent = nullptr);

    // The "Countdown" command once the sound is off: the fields from the list's
    // countdown, then the dialog, modally.
    void oeffnen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* DatumZeitLabel;
    QLineEdit* DatumZeitMaskEdit;
    QLabel* CountdownLabel;
    QLineEdit* CountdownEdit;
    QPushButton* CountdownAbbrBitBtn;
    QPushButton* CountdownOKBitBtn;

    EventListDocument& document;
    MessageBoxes& messages;
    // The field's text when it took the focus, for Esc to go back to.
    QString textOnEntry;
    // Set while the focus is in the field, and kept when leaving it was refused.
    bool fieldEntered = false;

    void createControls();
    void DatumZeitMaskEditExit();
    void CountdownOKBitBtnClick();
    bool movedWithinDialog(QEvent* event);
    bool fieldComplete();
};

} // namespace geburtstage
