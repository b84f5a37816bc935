#include "edit_form.h"

#include "base/line_file.h"
#include "widgets/message_box.h"
#include "rules/alarm_table.h"
#include "weck_form.h"
#include "widgets/form_helpers.h"
#include "widgets/memo_text.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QThread>

TEditForm::TEditForm(TWeckForm& weckForm, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      weckForm(weckForm), messages(messages) {
    setWindowTitle("Weckzeiten");
    resize(384, 262);
    setFont(pixelFont("Arial", 13));
    centreOnScreen(this);

    Memo = new QPlainTextEdit(this);
    Memo->setFont(pixelFont("Courier New", 13));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setToolTip("Liste");
    Memo->setPlainText(defaultTable().join('\n'));
    Memo->setFocus();

    EditAbbrBitBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abbr.", this);
    EditAbbrBitBtn->setToolTip("Abbruch Eingabe");
    connect(EditAbbrBitBtn, &QPushButton::clicked, this, &TEditForm::EditAbbrBitBtnClick);
    EditOKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "OK", this);
    EditOKBitBtn->setToolTip("Abschluss Eingabe");
    connect(EditOKBitBtn, &QPushButton::clicked, this, &TEditForm::EditOKBitBtnClick);

    weckForm.setEditForm(this);
    FormCreate();
}

void TEditForm::FormCreate() {
    const QString path = weckForm.tablePath();
    if (!QFile::exists(path)) {
        const QString error = writeLineFile(path, memoLines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + path + ": " + error);
            return;
        }
        QThread::msleep(250);
    }
    weckForm.ladeweckzeit();
}

void TEditForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Not when the window comes back from the task bar: only a real showing loads.
    if (!event->spontaneous())
        FormShow();
}

void TEditForm::FormShow() {
    QFile file(weckForm.tablePath());
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly))
            Memo->setPlainText(decodeLines(file.readAll()).join('\n'));
        else
            messages.showMessage(file.errorString());
    }
    Memo->document()->setModified(false);
    // Typing goes to the text, not to the button that closed the window last.
    Memo->setFocus();
}

void TEditForm::EditOKBitBtnClick() {
    if (Memo->document()->isModified()) {
        const QString error = writeLineFile(weckForm.tablePath(), memoLines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + weckForm.tablePath() + ": " + error);
            return;
        }
    }
    Memo->document()->setModified(false);
    weckForm.ladeweckzeit();
    hide();
}

// The edits stay in the field only until the next showing loads the file again.
void TEditForm::EditAbbrBitBtnClick() {
    hide();
}

QStringList TEditForm::memoLines() const {
    return memoText(*Memo).split('\n');
}

void TEditForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The field grows with the window; the buttons keep to the bottom corners.
    Memo->setGeometry(8, 8, width() - 16, height() - 49);
    EditAbbrBitBtn->setGeometry(8, height() - 33, 75, 25);
    EditOKBitBtn->setGeometry(width() - 83, height() - 33, 75, 25);
}
