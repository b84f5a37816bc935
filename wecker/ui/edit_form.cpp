#include "edit_form.h"

#include "alarm_table_document.h"
#include "rules/alarm_table.h"
#include "widgets/form_helpers.h"
#include "widgets/memo_text.h"
#include "widgets/message_box.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QThread>

TEditForm::TEditForm(AlarmTableDocument& document, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      document(document), messages(messages) {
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

    FormCreate();
}

void TEditForm::FormCreate() {
    const QString path = document.path();
    if (!QFile::exists(path)) {
        const QString error = document.save(memoLines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + path + ": " + error);
            return;
        }
        QThread::msleep(250);
    }
    document.load();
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
        Memo->setPlainText(lines->join('\n'));
    else if (!error.isEmpty())
        messages.showMessage(error);
    Memo->document()->setModified(false);
    // Typing goes to the text, not to the button that closed the window last.
    Memo->setFocus();
}

void TEditForm::EditOKBitBtnClick() {
    if (Memo->document()->isModified()) {
        const QString error = document.save(memoLines());
        if (!error.isEmpty()) {
            messages.showMessage("Schreibfehler " + document.path() + ": " + error);
            return;
        }
    }
    Memo->document()->setModified(false);
    document.load();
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
