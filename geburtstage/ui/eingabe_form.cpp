// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "eingabe_form.h"

#include "dialog_frame.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "hints.h"
#include "incomplete_mask.h"
#include "pictures/picture.h"
#include "rules/entry_date.h"
#include "rules/entry_list.h"
#include "rules/file_name_part.h"
#include "widgets/form_helpers.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace geburtstage {

namespace {

// Edits the list one day at a time: a date, its text and its picture. The work is done on ListBox,
// a copy of the document's main list taken at each opening, and only OK stores it. Focus drives
// the flow: entering the date field clears the entry, leaving it corrects the date and loads that
// day's entry, and leaving the text field writes the entry into ListBox. The buttons therefore
// take the focus before they act, so that the field being left finishes its work or, with an
// incomplete date, stops them.
const QString noPicture = "---";
constexpr int clientWidth = 304;
constexpr int clientHeight = 266;
// The picture keeps its distance to the right edge and the text field stretches.
constexpr int imageRightGap = clientWidth - 136;
// 304 - 289 = 15 pixels stay free to the right of the text field.
constexpr int textRightGap = clientWidth - (8 + 281);
constexpr int dayStart = 0;
// In "24.12." the day is at positions 0 and 1 and the month at 3 and 4, behind the dot.
constexpr int monthStart = 3;
constexpr int partLength = 2;

// The dialog shows no hint pop-ups; the hints stay with the controls.
void setQuietHint(QWidget* widget, const QString& hint) {
    widget->setStatusTip(hint);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                  const QString& hint) {
    // Four arguments select the shared makeLabel, so this is no recursion.
    QLabel* label = makeLabel(parent, name, text, at);
    setQuietHint(label, hint);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Enter never closes the dialog.
    button->setAutoDefault(false);
    // A button takes the focus as it acts, so a field refusing to be left can stop it.
    button->setFocusPolicy(Qt::TabFocus);
    setQuietHint(button, hint);
    return button;
}

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter.
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The default for choosePicture. Cancelling gives an empty string, which BildsuchItemClick takes
// as no choice.
QString askForPicture(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, "Öffnen", folder, "Bilder (*.jpg *.jpeg *.bmp)");
}

} // namespace

TEingabeForm::TEingabeForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent)
    : CentredDialog(parent), choosePicture(askForPicture), document(document), messages(messages) {
    frameDialog(this, "EingabeForm", "Eingabe");
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run before the controls it moves exist.
    resize(clientWidth, clientHeight);
    createDateControls();
    createEntryControls();
    createButtons();
    createPopupMenu();
    setTabOrder(EingabeMaskEdit, EingabeEdit);
    setTabOrder(EingabeEdit, BildsuchBitBtn);
    setTabOrder(BildsuchBitBtn, EingabeAbbrBitBtn);
    setTabOrder(EingabeAbbrBitBtn, EingabeOKBitBtn);
    FormCreate();
}

void TEingabeForm::createDateControls() {
    const QString dateHint = "Eingabe Datum (Tag und Monat)";
    EingabedtLabel = makeLabel(this, "EingabedtLabel", "Eingabe Datum", {8, 8}, dateHint);

    EingabeMaskEdit = new QLineEdit(this);
    EingabeMaskEdit->setObjectName("EingabeMaskEdit");
    // Each 9 demands a digit, the dots are fixed and an open place shows "_". hasAcceptableInput
    // is thus false until all four digits are there, which is what EingabeMaskEditExit tests.
    EingabeMaskEdit->setInputMask("99.99.;_");
    EingabeMaskEdit->setText("01.01.");
    EingabeMaskEdit->setFont(pixelFont("Courier New", 12));
    EingabeMaskEdit->setGeometry(8, 32, 56, 24);
    setQuietHint(EingabeMaskEdit, dateHint);
    EingabeMaskEdit->installEventFilter(this);
    EingabedtLabel->setBuddy(EingabeMaskEdit);

    // A click leaves the focus where it was; stepDate then moves it to the date field itself.
    const auto speedButton = [this](const char* name, QStyle::StandardPixmap picture, QPoint at,
                                    const QString& hint, void (TEingabeForm::*handler)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(picture));
        button->setGeometry(QRect(at, QSize(22, 22)));
        // Out of the tab order, as speed buttons are; the date field's arrow keys
        // step the same way.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(hint);
        setQuietHint(button, hint);
        connect(button, &QToolButton::clicked, this, handler);
        return button;
    };
    TagPSpeedButton = speedButton("TagPSpeedButton", QStyle::SP_ArrowUp, {8, 64}, "Nächster Tag",
                                  &TEingabeForm::TagPSpeedButtonClick);
    MonatPSpeedButton = speedButton("MonatPSpeedButton", QStyle::SP_ArrowUp, {32, 64},
                                    "Nächster Monat", &TEingabeForm::MonatPSpeedButtonClick);
    TagMSpeedButton = speedButton("TagMSpeedButton", QStyle::SP_ArrowDown, {8, 96},
                                  "Vorheriger Tag", &TEingabeForm::TagMSpeedButtonClick);
    MonatMSpeedButton = speedButton("MonatMSpeedButton", QStyle::SP_ArrowDown, {32, 96},
                                    "Vorheriger Monat", &TEingabeForm::MonatMSpeedButtonClick);
}

void TEingabeForm::createEntryControls() {
    EingabeImage = new QLabel(this);
    EingabeImage->setObjectName("EingabeImage");
    EingabeImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EingabeImage->setGeometry(136, 8, 153, 153);
    EingabeImage->hide();
    setQuietHint(EingabeImage, "Bild");

    const QString textHint = "Eingabe des Textes";
    EingabetxLabel = makeLabel(this, "EingabetxLabel", "Eingabe Text", {8, 144}, textHint);

    EingabeEdit = new QLineEdit(this);
    EingabeEdit->setObjectName("EingabeEdit");
    EingabeEdit->setGeometry(8, 168, 281, 24);
    setQuietHint(EingabeEdit, textHint);
    EingabeEdit->installEventFilter(this);
    EingabetxLabel->setBuddy(EingabeEdit);
    // textEdited comes from typing and pasting but not from setText, so keepOneLine can set the
    // corrected text without being called again.
    connect(EingabeEdit, &QLineEdit::textEdited, this, &TEingabeForm::keepOneLine);
    // The picture is read out as the entry it belongs to.
    connect(EingabeEdit, &QLineEdit::textChanged, EingabeImage, &QWidget::setAccessibleDescription);

    BildLabel = makeLabel(this, "BildLabel", noPicture, {8, 200}, "Dateiname des Bildes");
    BildLabel->setFont(pixelFont("Arial", 11, false));
    BildLabel->setFixedSize(281, 14);
}

void TEingabeForm::createButtons() {
    BildsuchBitBtn =
        makeButton(this, "BildsuchBitBtn", "Bild suchen", {8, 232, 103, 25}, "Bild suchen");
    BildsuchBitBtn->setIcon(menuGlyph(MenuGlyph::Oeffnen));
    connect(BildsuchBitBtn, &QPushButton::clicked, this, &TEingabeForm::BildsuchBitBtnClick);

    EingabeAbbrBitBtn =
        makeButton(this, "EingabeAbbrBitBtn", "Abbr.", {136, 232, 73, 25}, "Abbruch Eingabe");
    connect(EingabeAbbrBitBtn, &QPushButton::clicked, this, &TEingabeForm::EingabeAbbrBitBtnClick);

    EingabeOKBitBtn =
        makeButton(this, "EingabeOKBitBtn", "OK", {215, 232, 73, 25}, "Abschluss Eingabe");
    connect(EingabeOKBitBtn, &QPushButton::clicked, this, &TEingabeForm::EingabeOKBitBtnClick);
}

void TEingabeForm::createPopupMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    const auto item = [this](const char* name, const QIcon& glyph, const QString& caption,
                             void (TEingabeForm::*handler)()) {
        auto* action = PopupMenu->addAction(glyph, caption);
        action->setObjectName(name);
        setHint(action, caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    BildsuchItem = item("BildsuchItem", menuGlyph(MenuGlyph::Oeffnen), "Bild suchen",
                        &TEingabeForm::BildsuchItemClick);
    BilddelItem = item("BilddelItem", {}, "Bild entfernen", &TEingabeForm::BilddelItemClick);
    DelItem = item("DelItem", {}, "Eintrag entfernen", &TEingabeForm::DelItemClick);
}

// The list and the date must be in place before exec, since FormShow loads the entry from both.
// Returns the dialog's result code.
int TEingabeForm::oeffnen() {
    takeMainList();
    return exec();
}

// A fresh copy at each opening drops what a cancelled one had changed. The date is the one
// FormHide last handed to the document, unless it was set elsewhere since.
void TEingabeForm::takeMainList() {
    ListBox = document.liste().mainList;
    setDateText(document.Edittag());
}

// foundIndex holds only until ListBox is sorted again, so tagladen and tageintragen both search
// anew before using it.
bool TEingabeForm::tagsuchen() {
    foundIndex = findDateLine(ListBox, dateText());
    return foundIndex >= 0;
}

void TEingabeForm::felderleeren() {
    BildLabel->setText(noPicture);
    EingabeImage->hide();
    foundIndex = -1;
    EingabeEdit->clear();
}

// Shows the entry of the date in the field. Without a line for that day the text is empty, the
// label reads "---" and foundIndex is negative. A picture file that is not found gives an empty
// path, and then showPicture is not called.
void TEingabeForm::tagladen() {
    BildLabel->setText(noPicture);
    if (!tagsuchen()) {
        EingabeEdit->clear();
        return;
    }
    const EntryParts entry = readEntryLine(ListBox.at(foundIndex));
    if (entry.hasPicture) {
        const QString path = findFile(entry.picture, {document.ProgPfad(), document.DatenPfad()});
        BildLabel->setText(path);
        if (!path.isEmpty())
            showPicture(path);
    }
    EingabeEdit->setText(entry.text);
}

// Writes the fields into ListBox, replacing the day's line if there is one. It can run twice for
// one entry, as when OK is clicked from the text field; the search before writing keeps a line
// that is already there from being doubled.
void TEingabeForm::tageintragen() {
    // Without a text the picture goes too. The label is cleared before the line is composed, so
    // composeEntryLine gets an empty text and an empty picture name.
    if (EingabeEdit->text().isEmpty()) {
        EingabeImage->hide();
        BildLabel->clear();
    }
    const QString line = composeEntryLine(dateText(), EingabeEdit->text(), BildLabel->text());
    if (tagsuchen())
        ListBox[foundIndex] = line;
    else
        ListBox.append(line);
    // Sorting can move lines, so foundIndex may no longer point at this entry.
    ListBox = calendarOrder(ListBox);
}

void TEingabeForm::FormCreate() {
    pictureFolder = document.DatenPfad();
}

// The fields are cleared first, so a picture of the last opening does not linger
// beside an entry that has none.
void TEingabeForm::FormShow() {
    felderleeren();
    // Gaining the focus runs EingabeMaskEditEnter, which clears the fields, so tagladen has to
    // come after it.
    EingabeMaskEdit->setFocus(Qt::OtherFocusReason);
    EingabeMaskEdit->setSelection(dayStart, partLength);
    tagladen();
}

// The date is handed over without a look at the dialog's result, so it is remembered after a
// cancel too.
void TEingabeForm::FormHide() {
    document.setEdittag(dateText());
}

void TEingabeForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // At the starting width of 304 this gives x = 136 and a text field 281 wide; at 400 it gives
    // 400 - 168 = 232 and 400 - 15 - 8 = 377.
    EingabeImage->move(width() - imageRightGap, EingabeImage->y());
    EingabeEdit->resize(width() - textRightGap - EingabeEdit->x(), EingabeEdit->height());
}

// The two line edits answer a right click with their own menu, so this one opens over the rest of
// the dialog.
void TEingabeForm::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu->exec(event->globalPos());
}

// Switching to another window or opening a menu does not count as leaving a field.
bool TEingabeForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (refusingExit || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // When the date is refused, the filter returns true and the date field never sees the
        // FocusOut event; by then the focus has already been taken back.
        if (watched == EingabeMaskEdit && type == QEvent::FocusIn)
            EingabeMaskEditEnter();
        else if (watched == EingabeMaskEdit)
            return !EingabeMaskEditExit();
        else if (watched == EingabeEdit && type == QEvent::FocusOut)
            EingabeEditExit();
    } else if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == EingabeMaskEdit)
            return EingabeMaskEditKeyPress(key);
        // Enter puts the entry into ListBox and leaves the focus in the text field.
        if (watched == EingabeEdit && isEnter(key)) {
            tageintragen();
            return true;
        }
    }
    return false;
}

// Qt sends FocusOut to the old field before FocusIn to the new one. Coming from the text field,
// the entry is therefore already in ListBox when the fields are cleared here.
void TEingabeForm::EingabeMaskEditEnter() {
    felderleeren();
    dateBeforeTyping = dateText();
    EingabeMaskEdit->setModified(false);
}

// Returns false when a digit is missing, and the focus is then back in the date field. Otherwise
// the date is corrected first, because tagladen searches for the date the field shows.
bool TEingabeForm::EingabeMaskEditExit() {
    if (!EingabeMaskEdit->hasAcceptableInput()) {
        refuseIncompleteDate();
        return false;
    }
    setDateText(correctedDate(dateText()));
    tagladen();
    return true;
}

// Enter moves on and is passed on; Esc first takes back what was typed. The arrow
// keys step as the speed buttons do: up and down by day, page up and down by month.
bool TEingabeForm::EingabeMaskEditKeyPress(int key) {
    switch (key) {
    case Qt::Key_Up:
        TagPSpeedButtonClick();
        return true;
    case Qt::Key_Down:
        TagMSpeedButtonClick();
        return true;
    case Qt::Key_PageUp:
        MonatPSpeedButtonClick();
        return true;
    case Qt::Key_PageDown:
        MonatMSpeedButtonClick();
        return true;
    }
    // The key press itself goes on to the date field, not to the text field, so it does not also
    // trigger tageintragen there. With an incomplete date the focus comes straight back.
    if (isEnter(key)) {
        EingabeEdit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Setting a text resets the modified flag, so only the first Esc is used up here. With 11.06.
    // shown and 24.12. typed over it, the first brings back 11.06. and the second is passed on.
    if (key == Qt::Key_Escape && EingabeMaskEdit->isModified()) {
        setDateText(dateBeforeTyping);
        EingabeMaskEdit->selectAll();
        return true;
    }
    return false;
}

void TEingabeForm::EingabeEditExit() {
    tageintragen();
}

void TEingabeForm::TagPSpeedButtonClick() {
    stepDate(DateStep::NextDay, dayStart);
}

void TEingabeForm::TagMSpeedButtonClick() {
    stepDate(DateStep::PreviousDay, dayStart);
}

void TEingabeForm::MonatPSpeedButtonClick() {
    stepDate(DateStep::NextMonth, monthStart);
}

void TEingabeForm::MonatMSpeedButtonClick() {
    stepDate(DateStep::PreviousMonth, monthStart);
}

// Taking the focus first lets the field being left finish; if the date is incomplete, no file
// dialog opens.
void TEingabeForm::BildsuchBitBtnClick() {
    if (takeFocus(BildsuchBitBtn))
        BildsuchItemClick();
}

// The focus moves before the choice is taken: leaving the date field reloads the
// day's entry, which would otherwise undo the choice.
void TEingabeForm::BildsuchItemClick() {
    if (EingabeEdit->text().isEmpty())
        BildLabel->setText(noPicture);
    const QString path = choosePicture(this, pictureFolder);
    // An empty path means the choice was cancelled. If the date field refuses to be left, the
    // chosen picture is dropped and the fields stay as they are.
    if (path.isEmpty() || !takeFocus(EingabeEdit))
        return;
    BildLabel->setText(path);
    showPicture(path);
}

void TEingabeForm::BilddelItemClick() {
    EingabeImage->hide();
    BildLabel->setText(noPicture);
}

// Changes the fields alone; the day's line in ListBox changes when tageintragen runs.
void TEingabeForm::DelItemClick() {
    EingabeEdit->clear();
    EingabeImage->hide();
    BildLabel->setText(noPicture);
}

void TEingabeForm::EingabeOKBitBtnClick() {
    if (!takeFocus(EingabeOKBitBtn))
        return;
    // Needed although leaving the text field stores the entry as well: the focus may have come
    // from another control.
    tageintragen();
    // Starts from the document's current list and replaces only mainList, so its other parts are
    // stored unchanged.
    EventList edited = document.liste();
    edited.mainList = ListBox;
    const QString failure = document.store(edited);
    if (!failure.isEmpty())
        messages.showMessage(failure);
    accept();
}

// The document's list is not touched, so changes in ListBox are lost. An incomplete date refuses
// the focus here too, and the dialog stays open.
void TEingabeForm::EingabeAbbrBitBtnClick() {
    if (takeFocus(EingabeAbbrBitBtn))
        reject();
}

// With a blank left, the text shows the blank as "_", as the field does.
QString TEingabeForm::dateText() const {
    // text() would leave the open places out: "1_.06." would come back as "1.06.", with the month
    // shifted.
    return EingabeMaskEdit->displayText();
}

void TEingabeForm::setDateText(const QString& text) {
    EingabeMaskEdit->setText(text);
    // Read back from the field, so that Esc restores the date as the mask shows it.
    dateBeforeTyping = dateText();
}

void TEingabeForm::stepDate(DateStep step, int selectFrom) {
    // Moving the focus first makes the text field store its entry under the old date. After the
    // step it would land on the new day.
    EingabeMaskEdit->setFocus(Qt::OtherFocusReason);
    // Needed when the date field already had the focus, as no FocusIn clears the fields then.
    // tagladen itself does not hide a picture that is showing.
    felderleeren();
    setDateText(steppedDate(dateText(), step));
    // The stepped part stays marked, so typing replaces just the day or the month.
    EingabeMaskEdit->setSelection(selectFrom, partLength);
    tagladen();
}

// A picture that cannot be read is reported after the field work is done, so the
// entry's text still reaches the text field.
void TEingabeForm::showPicture(const QString& path) {
    const LoadedPicture picture = loadPicture(path);
    if (!picture.ok()) {
        EingabeImage->hide();
        // The error is copied into the lambda because the loaded picture is gone when the timer
        // fires. With the dialog as context, nothing runs once it is destroyed.
        QTimer::singleShot(0, this, [this, error = picture.error] { messages.showMessage(error); });
        return;
    }
    EingabeImage->setPixmap(QPixmap::fromImage(picture.image));
    EingabeImage->show();
}

// A pasted line break would split the entry in the list file; it becomes a blank,
// so nothing pasted is lost.
void TEingabeForm::keepOneLine(const QString& text) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return;
    // setText moves the cursor to the end. Each break is replaced by exactly one blank, "a\r\nb"
    // becoming "a", two blanks and "b", so the length and the old cursor position still hold.
    const int cursor = EingabeEdit->cursorPosition();
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    EingabeEdit->setText(oneLine);
    EingabeEdit->setCursorPosition(cursor);
}

// setFocus runs the event filter before it returns, so a refusing date field has the focus again
// by the time of the check. False means the caller must stop.
bool TEingabeForm::takeFocus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    return focusWidget() == control;
}

// The date field keeps the focus; the message comes once the focus change is over.
void TEingabeForm::refuseIncompleteDate() {
    // Without the flag, the returning focus would run EingabeMaskEditEnter. That would record the
    // incomplete date as dateBeforeTyping and reset the modified flag, and Esc could no longer
    // bring the old date back.
    refusingExit = true;
    EingabeMaskEdit->setFocus(Qt::OtherFocusReason);
    refusingExit = false;
    EingabeMaskEdit->selectAll();
    QTimer::singleShot(0, this, [this] { messages.showMessage(incompleteMaskMessage); });
}

} // namespace geburtstage
