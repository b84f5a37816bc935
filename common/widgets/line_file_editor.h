// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QWidget>

class QFont;
class QIcon;
class QPlainTextEdit;
class QPushButton;

// The body of a list editor window: the lines of a text file in a memo without
// word wrap, "Abbr." at the bottom left and "OK" at the bottom right. It fills
// its window and follows its size; the memo has the focus whenever the editor
// is given it. Enter and Tab belong to the memo, Ctrl+Tab leaves it, and Esc
// closes nothing.
class LineFileEditor : public QWidget {
    Q_OBJECT
public:
    // The free space between the memo's bottom and the window's differs between
    // the programs' forms.
    LineFileEditor(const QFont& memoFont, const QIcon& okGlyph, int spaceBelowMemo,
                   QWidget* window);

    // Replaces the text; the modified flag is cleared.
    void setLines(const QStringList& lines);
    // One line per text line, each exactly as typed; a line break at the very end
    // starts no further line.
    QStringList lines() const;
    // Set by every change the user makes.
    bool isModified() const;
    void setModified(bool modified);

signals:
    void okClicked();
    void cancelClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int spaceBelowMemo;
    QPlainTextEdit* Memo;
    QPushButton* EditAbbrBitBtn;
    QPushButton* EditOKBitBtn;
};
