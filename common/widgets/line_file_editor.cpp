// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/line_file_editor.h"

#include "widgets/memo_text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int margin = 8;
constexpr QSize buttonSize(75, 25);

} // namespace

// The space below the memo must hold the button row: of 41 pixels, the button takes 25 and the
// margin under it 8, which leaves a gap of 8.
LineFileEditor::LineFileEditor(const QFont& memoFont, const QIcon& okGlyph, int spaceBelowMemo,
                               QWidget* window)
    : QWidget(window), spaceBelowMemo(spaceBelowMemo) {
    setObjectName("LineFileEditor");
    // The layout only stretches the editor over the window, which must not have a layout yet; the
    // memo and buttons are placed by resizeEvent().
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setFont(memoFont);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setToolTip("Liste");
    Memo->setAccessibleName("Liste");

    EditAbbrBitBtn =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Abbr.", this);
    EditAbbrBitBtn->setObjectName("EditAbbrBitBtn");
    EditAbbrBitBtn->setToolTip("Abbruch Eingabe");
    connect(EditAbbrBitBtn, &QPushButton::clicked, this, &LineFileEditor::cancelClicked);

    EditOKBitBtn = new QPushButton(okGlyph, "OK", this);
    EditOKBitBtn->setObjectName("EditOKBitBtn");
    EditOKBitBtn->setToolTip("Abschluss Eingabe");
    connect(EditOKBitBtn, &QPushButton::clicked, this, &LineFileEditor::okClicked);

    // Neither button is a dialog's default: Enter belongs to the memo.
    for (QPushButton* button : {EditAbbrBitBtn, EditOKBitBtn})
        button->setAutoDefault(false);
    setFocusProxy(Memo);
    // Keys reach the memo before its parent, so Ctrl+Tab has to be caught on its way there, in
    // eventFilter().
    Memo->installEventFilter(this);
}

void LineFileEditor::setLines(const QStringList& lines) {
    Memo->setPlainText(lines.join('\n'));
    Memo->document()->setModified(false);
}

QStringList LineFileEditor::lines() const {
    // The memo's own toPlainText() would turn no-break spaces into ordinary ones.
    QString text = memoText(*Memo);
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return {};
    // Takes off a single break: "a\n" gives one line, while "a\n\n" keeps its empty second line.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.split('\n');
}

bool LineFileEditor::isModified() const {
    return Memo->document()->isModified();
}

void LineFileEditor::setModified(bool modified) {
    Memo->document()->setModified(modified);
}

void LineFileEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The memo grows with the window; the buttons keep to the bottom corners.
    Memo->setGeometry(margin, margin, width() - 2 * margin, height() - margin - spaceBelowMemo);
    // In a window 262 high the buttons start at 262 - 8 - 25 = 229.
    const int buttonTop = height() - margin - buttonSize.height();
    EditAbbrBitBtn->setGeometry(QRect(QPoint(margin, buttonTop), buttonSize));
    EditOKBitBtn->setGeometry(
        QRect(QPoint(width() - margin - buttonSize.width(), buttonTop), buttonSize));
}

// Tab is typed into the memo; Ctrl+Tab and Ctrl+Shift+Tab leave it, so the keyboard
// alone reaches the buttons.
bool LineFileEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Memo || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // False passes the key on, so the memo handles a plain Tab and all other typing itself.
    if (!tab || !(key->modifiers() & Qt::ControlModifier))
        return false;
    // Shift+Tab usually arrives as Backtab, but may also come as Tab with Shift held; both mean
    // backwards.
    const bool backwards = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    focusNextPrevChild(!backwards);
    // Ends the key's way here, so the memo does not act on it as well.
    return true;
}

// A dialog would take Esc as Abbr.; the edits are closed by the buttons only.
void LineFileEditor::keyPressEvent(QKeyEvent* event) {
    // Returning leaves the event accepted, so it goes no further; QWidget's handler would ignore
    // it and thereby hand it to the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}
