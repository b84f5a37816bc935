// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "test_form.h"

#include "base/clock.h"
#include "base/line_file.h"
#include "dialog_frame.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "hints.h"
#include "pictures/picture.h"
#include "rules/check_line.h"
#include "rules/file_name_part.h"
#include "widgets/framed_group_box.h"
#include "widgets/message_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace geburtstage {

namespace {

// Shows the list file one line at a time and lets the user step back and forth. Opening runs
// FormShow, which loads the lines into ListBox and sets ItemIndex; the step buttons move that
// index, and zeilezeigen turns the line into caption, text, hint and picture. It also stores the
// day and month that a later click on the text sends along. The dialog plays nothing itself: it
// emits signals for starting and stopping sound, and these need a receiver.
constexpr int clientWidth = 308;
constexpr int clientHeight = 230;

QPushButton* makeButton(QWidget* parent, const char* name, const QIcon& glyph,
                        const QString& caption, const QRect& geometry, const QString& hint) {
    auto* button = new QPushButton(glyph, caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Otherwise a button with the focus would take over as default, and Return would press it
    // instead of OK.
    button->setAutoDefault(false);
    setHint(button, hint);
    return button;
}

QString missingPictureNote(const QString& fileName) {
    return "Das Bild\r\n" + fileName + "\r\nist nicht vorhanden";
}

// The whole value, not split into a short and a long part as other hints are.
void setWholeHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// The cast is valid because the event type is checked first. Letting go outside the widget does
// not count: on a label 113 wide, a release at x = 120 is no click.
bool isLeftClick(const QWidget* widget, const QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton &&
           widget->rect().contains(mouse->position().toPoint());
}

} // namespace

TTestForm::TTestForm(EventListDocument& document, const Clock& clock, MessageBoxes& messages,
                     QWidget* parent)
    : CentredDialog(parent), document(document), clock(clock), messages(messages) {
    frameDialog(this, "TestForm", "Checking");
    setFixedSize(clientWidth, clientHeight);
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    setPalette(black);
    setHint(this, "Checking");
    createGroupBox();
    createButtons();
}

void TTestForm::createGroupBox() {
    GroupBox = new FramedGroupBox(this);
    GroupBox->setObjectName("GroupBox");
    GroupBox->setGeometry(8, 8, 289, 177);

    GrLabel = new QLabel("...", GroupBox);
    GrLabel->setObjectName("GrLabel");
    GrLabel->setTextFormat(Qt::PlainText);
    GrLabel->setWordWrap(true);
    GrLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GrLabel->setGeometry(8, 16, 113, 153);
    setHint(GrLabel, "Gruß ( Text )");
    // QLabel has no clicked signal, so eventFilter watches its mouse events.
    GrLabel->installEventFilter(this);

    // The picture keeps its own size from the top left corner, clipped to the area.
    Image = new QLabel(GroupBox);
    Image->setObjectName("Image");
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image->setGeometry(128, 16, 153, 153);
    setHint(Image, "Bild");

    DnLabel = new QLabel(GroupBox);
    DnLabel->setObjectName("DnLabel");
    DnLabel->setTextFormat(Qt::PlainText);
    DnLabel->setWordWrap(true);
    DnLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lies over the picture area, 8 pixels inside each edge: 128 + 8 = 136 and 153 - 16 = 137.
    DnLabel->setGeometry(136, 24, 137, 137);
    DnLabel->hide();
}

void TTestForm::createButtons() {
    ZurueckBitBtn = makeButton(this, "ZurueckBitBtn", style()->standardIcon(QStyle::SP_ArrowLeft),
                               "&Zurück", {8, 192, 75, 25}, "Vorheriger Tag");
    connect(ZurueckBitBtn, &QPushButton::clicked, this, &TTestForm::ZurueckBitBtnClick);

    WeiterBitBtn = makeButton(this, "WeiterBitBtn", style()->standardIcon(QStyle::SP_ArrowRight),
                              "&Weiter", {88, 192, 75, 25}, "Nächster Tag");
    connect(WeiterBitBtn, &QPushButton::clicked, this, &TTestForm::WeiterBitBtnClick);

    OKBitBtn = makeButton(this, "OKBitBtn", okGlyph(), "&OK", {224, 192, 75, 25}, "OK");
    OKBitBtn->setDefault(true);
    connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

int TTestForm::oeffnen() {
    return exec();
}

bool TTestForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GrLabel && isLeftClick(GrLabel, event))
        GrLabelClick();
    // The click is not consumed; the label still gets its event.
    return QDialog::eventFilter(watched, event);
}

// An empty or unreadable file leaves nothing to step through: the box stays empty.
void TTestForm::FormShow() {
    // Clears the date of the last opening, so a click in an empty box does not send an old one.
    LiedTag = 0;
    LiedMonat = 0;
    ListBox = readLineFile(document.IniDatei()).value_or(QStringList());
    ItemIndex = ListBox.isEmpty() ? -1 : 0;
    // The step handlers read ListBox.at(ItemIndex) unchecked. Disabled buttons keep them from
    // running while the index is -1.
    ZurueckBitBtn->setEnabled(!ListBox.isEmpty());
    WeiterBitBtn->setEnabled(!ListBox.isEmpty());
    if (ListBox.isEmpty()) {
        clearShownLine();
        GroupBox->setTitle(QString());
        return;
    }
    zeilezeigen(ListBox.at(ItemIndex));
}

// Runs on hiding, so a song stops whichever way the dialog is closed.
void TTestForm::FormHide() {
    emit machausWanted();
}

void TTestForm::ZurueckBitBtnClick() {
    emit machausWanted();
    // On the first line the index stays at 0 and the same line is shown again; the sound has
    // stopped even so.
    if (ItemIndex > 0)
        --ItemIndex;
    zeilezeigen(ListBox.at(ItemIndex));
}

void TTestForm::WeiterBitBtnClick() {
    emit machausWanted();
    // With three lines the index stops at 2, and a further step shows the last line again.
    if (ItemIndex < ListBox.size() - 1)
        ++ItemIndex;
    zeilezeigen(ListBox.at(ItemIndex));
}

// The hint holds the value as stored, so the song is chosen as for the entry.
void TTestForm::GrLabelClick() {
    emit playliedWanted(LiedTag, LiedMonat, GrLabel->toolTip());
}

void TTestForm::zeilezeigen(const QString& line) {
    // Today's date goes into the reading: in 2024, "Opa #1930" becomes "Opa 94".
    const CheckLine shown = readCheckLine(line, decodeDate(clock.now()));
    // Clearing comes first, because a line without a picture would otherwise keep the picture or
    // note of the line before.
    clearShownLine();
    LiedTag = shown.songDay;
    LiedMonat = shown.songMonth;
    GroupBox->setTitle(shown.caption);
    GrLabel->setText(shown.text);
    setWholeHint(GrLabel, shown.hint);
    Image->setAccessibleDescription(shown.text);
    if (shown.hasPicture)
        showPicture(shown.picture);
}

// Leaves the caption and the song date alone; the callers set those.
void TTestForm::clearShownLine() {
    GrLabel->clear();
    setWholeHint(GrLabel, QString());
    DnLabel->hide();
    Image->hide();
}

// A picture that cannot be read is reported once the line is shown; its text stays.
void TTestForm::showPicture(const QString& picture) {
    // The stored name need not be a valid path here: "C:\Bilder\noten.jpg" is found as noten.jpg
    // in the program folder.
    const QString path = findFile(picture, {document.ProgPfad(), document.DatenPfad()});
    if (path.isEmpty()) {
        DnLabel->setText(missingPictureNote(fileNamePart(picture)));
        DnLabel->show();
        return;
    }
    const LoadedPicture loaded = loadPicture(path);
    if (!loaded.ok()) {
        // The error is copied because loaded ends with this call, and the dialog as context
        // cancels the report if it is destroyed first.
        QTimer::singleShot(0, this, [this, error = loaded.error] { messages.showMessage(error); });
        return;
    }
    Image->setPixmap(QPixmap::fromImage(loaded.image));
    setWholeHint(Image, path);
    Image->show();
}

} // namespace geburtstage
