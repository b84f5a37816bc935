// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_form.h"

#include "dialog_frame.h"
#include "gt_pictures.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace geburtstage {

namespace {

// Joined with line feeds in the constructor. The box has no scroll bars, so added lines must still
// fit its 481 by 313 pixels to be seen at once.
const QStringList helpLines = {
    "Hilfe zum Jubelbote",
    "",
    "Der Jubelbote wird zum Autostart hinzugefügt.",
    "Mit einem Klick oder Doppelklick läuft die App als Symbol im Hintergrund",
    "und belegt nur geringe Ressourcen.",
    "Nach dem schliessen belegt sie keine Ressourcen.",
    "",
    "Hinweise zum Eingabetext (\"Geburtstage.ini\"):",
    "- #yy oder #yyyy (z.B. #62) rechnet das Jahr",
    "   19yy bzw. 20yy (yy < 30) in das jeweilige Alter um.",
    "- | fügt an die entsprechende Stelle ein CR/LF ein",
    "Song1= hier kann ein alternatives Geburtstagslied eingegeben werden",
    "Song2= hier kann ein alternatives Partylied eingegeben werden",
    "(mp3-Datei)",
    "",
    "Das Bild sollte die Größe von 150*150 Pixel nicht überschreiten.",
    "(Jpeg oder Bitmap)",
    "",
    "Viel Spass PEMO",
};

} // namespace

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    frameDialog(this, "HelpForm", "Hilfe");
    QPalette black = palette();
    black.setColor(QPalette::WindowText, Qt::black);
    black.setColor(QPalette::Text, Qt::black);
    setPalette(black);
    setFixedSize(498, 365);

    HilfeMemo = new QPlainTextEdit(this);
    HilfeMemo->setObjectName("HilfeMemo");
    HilfeMemo->setGeometry(8, 8, 481, 313);
    HilfeMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    HilfeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HilfeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HilfeMemo->setPlainText(helpLines.join('\n'));
    HilfeMemo->setAccessibleName("Hilfe");

    OKBitBtn = new QPushButton(okGlyph(), "&OK", this);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setGeometry(208, 335, 75, 25);
    OKBitBtn->setDefault(true);
    OKBitBtn->setAutoDefault(true);
    connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void THelpForm::keyPressEvent(QKeyEvent* event) {
    // QDialog by itself answers Esc with reject. Clicking the button gives the accepted result
    // instead; Esc with a modifier such as Shift is left to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OKBitBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace geburtstage
