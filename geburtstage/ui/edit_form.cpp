#include "edit_form.h"

#include "base/line_file.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "hints.h"
#include "widgets/form_helpers.h"
#include "widgets/memo_text.h"
#include "widgets/message_box.h"

#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace geburtstage {

TEditForm::TEditForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), document(document), messages(messages) {
    setObjectName("EditForm");
    setWindowTitle("Edit");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(pixelFont("Arial", 13));
    resize(624, 441);
    centreOnScreen(this);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHint(Memo, "Liste");

    EditAbbrBitBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abbr.", this);
    EditAbbrBitBtn->setObjectName("EditAbbrBitBtn");
    setHint(EditAbbrBitBtn, "Abbruch Eingabe");
    connect(EditAbbrBitBtn, &QPushButton::clicked, this, &TEditForm::EditAbbrBitBtnClick);

    EditOKBitBtn = new QPushButton(okGlyph(), "OK", this);
    EditOKBitBtn->setObjectName("EditOKBitBtn");
    setHint(EditOKBitBtn, "Abschluss Eingabe");
    connect(EditOKBitBtn, &QPushButton::clicked, this, &TEditForm::EditOKBitBtnClick);

    // Neither button is the default: Enter belongs to the memo.
    for (QPushButton* button : {EditAbbrBitBtn, EditOKBitBtn})
        button->setAutoDefault(false);
    setFocusProxy(Memo);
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
    QFile file(document.IniDatei());
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly))
            Memo->setPlainText(decodeLines(file.readAll()).join('\n'));
        else
            messages.showMessage("Lesefehler " + document.IniDatei() + ": " + file.errorString());
    }
    Memo->document()->setModified(false);
    Memo->setFocus();
}

// A file that cannot be written keeps the dialog open with its text, and the
// main window keeps what it had loaded.
void TEditForm::EditOKBitBtnClick() {
    if (Memo->document()->isModified()) {
        const QString error = writeLineFile(document.IniDatei(), memoLines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + document.IniDatei() + ": " + error);
            return;
        }
    }
    Memo->document()->setModified(false);
    document.reload();
    accept();
}

void TEditForm::EditAbbrBitBtnClick() {
    reject();
}

// One line per text line; a line break at the very end starts no further line.
QStringList TEditForm::memoLines() const {
    QString text = memoText(*Memo);
    if (text.isEmpty())
        return {};
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

void TEditForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TEditForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The memo grows with the dialog; the buttons keep to the bottom corners.
    Memo->setGeometry(8, 8, width() - 16, height() - 47);
    EditAbbrBitBtn->setGeometry(8, height() - 33, 75, 25);
    EditOKBitBtn->setGeometry(width() - 83, height() - 33, 75, 25);
}

} // namespace geburtstage
