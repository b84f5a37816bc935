// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_form.h"

#include "widgets/form_helpers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace wecker {

// Builds a help window of fixed size from one text field and an OK button. The constructor joins
// the lines of weckerHelpText() into the field once. Closing only hides the window, so text typed
// into it is still there when the same window is shown again.
QStringList weckerHelpText() {
    return {
        "Hilfe zu Pemos Wecker",
        "",
        "Der Wecker wird zum Autostart hinzugefügt.",
        "Mit einem Klick oder Doppelklick läuft die App als Symbol im Hintergrund",
        "und belegt nur geringe Ressourcen.",
        "Nach dem schliessen belegt sie keine Ressourcen.",
        "",
        "Hinweise zum Eingabetext (\"Wecker.ini\"):",
        "In der ersten Zeile kann ein Offset zur Zeit eingetragen werden,",
        "z.B. Rechnerzeit = UTC und Sommerzeit: h+2",
        "In allen folgenden Zeilen stehen die Zeiten nach folgendem Schema",
        "Spalte 1..7 eine 1: Wecken am Montag bis Sonntag",
        "Spalte 9..13: Zeit",
        "ab Spalte 15: Hinweistext und Sounddatei, durch das Zeichen > getrennt",
        "",
        "Bei Bedarf wird der Start und das Beenden in einer Log-Datei abgelegt.",
        "Diese Datei wird für jeden Monat angelegt (Logyyyymm.txt) und ist ",
        "selbsterklärend.",
        "Viel Spass PEMO",
    };
}

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpForm");
    setWindowTitle("Hilfe");
    // With CustomizeWindowHint the title bar gets only the parts listed here, so there is no
    // button to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(498, 365);
    setFont(pixelFont("Arial", 13));
    setStyleSheet("color: black");

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setGeometry(8, 8, 481, 313);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, long lines have to wrap, and text beyond the height of the field
    // gives no sign that it is there. Check the fit when adding help lines.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setPlainText(weckerHelpText().join('\n'));
    Memo->setAccessibleName("Hilfe");

    OKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "&OK", this);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setGeometry(208, 335, 75, 25);
    // Return presses OK unless the cursor is in the text field, which takes the key as a line
    // break.
    OKBitBtn->setDefault(true);
    connect(OKBitBtn, &QPushButton::clicked, this, &THelpForm::OKBitBtnClick);
}

// Esc reaches the same end through reject(), which hides the window as well.
void THelpForm::OKBitBtnClick() {
    hide();
}

} // namespace wecker
