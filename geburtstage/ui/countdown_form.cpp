// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countdown_form.h"

#include "dialog_frame.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "incomplete_mask.h"
#include "rules/countdown_field.h"
#include "widgets/form_helpers.h"
#include "widgets/message_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace geburtstage {

namespace {

// Every digit required, the separators part of the text.
const QString dateTimeMask = "99.99.9999 99:99:99;_";
const QString impossibleDateMessage = "Ungültiges Argument zum Codieren des Datums";

} // namespace

// The dialog keeps references to the document and the message boxes, so both must outlive it.
TCountdownForm::TCountdownForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), document(document), messages(messages) {
    frameDialog(this, "CountdownForm", "Countdown");
    // Qt holds back the resize event of a hidden widget until it is shown. resizeEvent therefore
    // first runs when the control pointers it uses have been set by createControls.
    resize(204, 162);
    centreOnScreen(this);
    createControls();
}

// The hints are kept on the controls but this dialog does not pop them up.
void TCountdownForm::createControls() {
    const QString dateTimeHint = "Eingabe Datum und Zeit (Tag,Monat,Jahr,Stunde,Minute,Sekunde)";
    DatumZeitLabel = makeLabel(this, "DatumZeitLabel", "Eingabe Datum/Zeit", {8, 8});
    DatumZeitLabel->setToolTip(dateTimeHint);

    DatumZeitMaskEdit = new QLineEdit(this);
    DatumZeitMaskEdit->setObjectName("DatumZeitMaskEdit");
    DatumZeitMaskEdit->setFont(pixelFont("Courier New", 12));
    DatumZeitMaskEdit->setInputMask(dateTimeMask);
    DatumZeitMaskEdit->setText("01.01.2000 00:00:00");
    DatumZeitMaskEdit->setToolTip(dateTimeHint);

    CountdownLabel = makeLabel(this, "CountdownLabel", "Eingabe Text", {8, 64});
    CountdownLabel->setToolTip("Eingabe des Textes");

    CountdownEdit = new QLineEdit(this);
    CountdownEdit->setObjectName("CountdownEdit");
    CountdownEdit->setToolTip("Eingabe des Textes");
    DatumZeitLabel->setBuddy(DatumZeitMaskEdit);
    CountdownLabel->setBuddy(CountdownEdit);

    CountdownAbbrBitBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abbr.", this);
    CountdownAbbrBitBtn->setObjectName("CountdownAbbrBitBtn");
    CountdownAbbrBitBtn->setToolTip("Abbruch Eingabe");
    connect(CountdownAbbrBitBtn, &QPushButton::clicked, this, &QDialog::reject);

    CountdownOKBitBtn = new QPushButton(okGlyph(), "OK", this);
    CountdownOKBitBtn->setObjectName("CountdownOKBitBtn");
    CountdownOKBitBtn->setToolTip("Abschluss Eingabe");
    connect(CountdownOKBitBtn, &QPushButton::clicked, this,
            &TCountdownForm::CountdownOKBitBtnClick);

    // No button is the default, so Enter in a field presses nothing.
    for (QPushButton* button : {CountdownAbbrBitBtn, CountdownOKBitBtn})
        button->setAutoDefault(false);
    setTabOrder(DatumZeitMaskEdit, CountdownEdit);
    setTabOrder(CountdownEdit, CountdownAbbrBitBtn);
    setTabOrder(CountdownAbbrBitBtn, CountdownOKBitBtn);

    // Has to come after the last control is made, because findChildren returns just the widgets
    // that exist at this moment.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

// The same dialog can be opened again and again, so both fields are refilled from the list each
// time. fieldEntered is reset because cancelling after a refused leave keeps it set, and Esc would
// then bring back text from the previous opening.
void TCountdownForm::oeffnen() {
    DatumZeitMaskEdit->setText(dateTimeFieldText(document.liste().CountdownZeit));
    CountdownEdit->setText(document.liste().CountdownText);
    fieldEntered = false;
    exec();
}

bool TCountdownForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        return true;
    if (watched != DatumZeitMaskEdit)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // After a refused leave the focus returns with fieldEntered still set, so textOnEntry
        // keeps the text from before the typing instead of the incomplete one.
        if (!fieldEntered) {
            textOnEntry = DatumZeitMaskEdit->text();
            DatumZeitMaskEdit->setModified(false);
            fieldEntered = true;
        }
        break;
    case QEvent::FocusOut:
        if (movedWithinDialog(event))
            DatumZeitMaskEditExit();
        break;
    case QEvent::KeyPress:
        // The first Esc takes back the typing in the field; the next one cancels.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            DatumZeitMaskEdit->isModified()) {
            DatumZeitMaskEdit->setText(textOnEntry);
            DatumZeitMaskEdit->setModified(false);
            // Swallowing the key keeps it from the dialog, which would close on Esc.
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Only a move to another control of this dialog leaves the field; switching
// windows or opening its context menu does not.
bool TCountdownForm::movedWithinDialog(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// True once all 14 digits are filled in. Values are not checked: 25:61:99 counts as complete.
bool TCountdownForm::fieldComplete() {
    return DatumZeitMaskEdit->hasAcceptableInput();
}

void TCountdownForm::DatumZeitMaskEditExit() {
    if (!fieldComplete()) {
        messages.showMessage(incompleteMaskMessage);
        // The focus is still moving to the other control while FocusOut is handled, so the field
        // takes it back only once the event loop runs again.
        QTimer::singleShot(0, DatumZeitMaskEdit, [this] { DatumZeitMaskEdit->setFocus(); });
        return;
    }
    // Brings parts that are out of range into range, for example 25:61:99 to 23:59:59. 31.02.2025
    // stays as typed and is left for OK to refuse.
    DatumZeitMaskEdit->setText(correctedDateTimeField(DatumZeitMaskEdit->text()));
    fieldEntered = false;
}

void TCountdownForm::CountdownOKBitBtnClick() {
    // An incomplete field was refused when the focus left it for this button.
    if (!fieldComplete())
        return;
    // Three ways on from here: an impossible date closes the dialog as cancelled and drops the
    // text too, a moment that was read replaces the stored one, and with any other outcome the old
    // moment stays while the text is still taken over.
    const CountdownFieldReading reading = readCountdownField(DatumZeitMaskEdit->text());
    if (reading.outcome == CountdownFieldReading::DateImpossible) {
        messages.showMessage(impossibleDateMessage);
        reject();
        return;
    }
    // The edits go into a copy, so the document's list stays as it is until store is called.
    EventList edited = document.liste();
    if (reading.outcome == CountdownFieldReading::MomentRead)
        edited.CountdownZeit = reading.moment;
    edited.CountdownText = CountdownEdit->text();
    // An empty string means there is nothing to report. A failure is shown, and the dialog closes
    // as accepted in both cases.
    const QString failure = document.store(edited);
    if (!failure.isEmpty())
        messages.showMessage(failure);
    accept();
}

void TCountdownForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The text field stretches with the width; the buttons keep to the bottom corners.
    DatumZeitMaskEdit->setGeometry(8, 32, 145, 24);
    // 8 pixels are left free on the left and 11 on the right, the same right edge as the OK
    // button. At a width of 204 the field is 185 wide and OK starts at 120.
    CountdownEdit->setGeometry(8, 88, width() - 19, 24);
    CountdownAbbrBitBtn->setGeometry(8, height() - 34, 73, 25);
    CountdownOKBitBtn->setGeometry(width() - 84, height() - 34, 73, 25);
}

} // namespace geburtstage
