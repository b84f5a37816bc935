// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centred_dialog.h"

#include <QStringList>
#include <QtGlobal>

class Clock;
class MessageBoxes;
class QGroupBox;
class QLabel;
class QPushButton;

namespace geburtstage {

class EventListDocument;

// The check browser: the list file line by line, each shown the way the program
// understands it. It reads the file at every opening and never writes it.
class TTestForm : public CentredDialog {
    Q_OBJECT
public:
    TTestForm(EventListDocument& document, const Clock& clock, MessageBoxes& messages,
              QWidget* parent = nullptr);

    // Shows the dialog modally; it loads the list file as it shows.
    int oeffnen();

    void zeilezeigen(const QString& line);

    QStringList ListBox; // the lines of the file, hidden
    qsizetype ItemIndex = -1;
    // The day and month a click on the text plays for.
    quint16 LiedTag = 0;
    quint16 LiedMonat = 0;

signals:
    // The sound of the program goes off: the main window's machaus.
    void machausWanted();
    // The song for the day, as the main window's playlied plays it.
    void playliedWanted(int tt, int mm, const QString& gbt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* GroupBox;
    QLabel* GrLabel;
    QLabel* Image;
    QLabel* DnLabel;
    QPushButton* ZurueckBitBtn;
    QPushButton* WeiterBitBtn;
    QPushButton* OKBitBtn;

    EventListDocument& document;
    const Clock& clock;
    MessageBoxes& messages;

    void createGroupBox();
    void createButtons();

    void FormShow() override;
    void FormHide() override;
    void ZurueckBitBtnClick();
    void WeiterBitBtnClick();
    void GrLabelClick();

    void clearShownLine();
    void showPicture(const QString& picture);
};

} // namespace geburtstage
