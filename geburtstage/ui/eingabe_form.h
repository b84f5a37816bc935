// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "centred_dialog.h"

#include <QStringList>

#include <functional>

class MessageBoxes;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace geburtstage {

enum class DateStep;
class EventListDocument;

// The entry dialog: adds, changes and deletes the entry of one calendar day in a
// working copy of the main list, which OK hands back to the event-list document.
class TEingabeForm : public CentredDialog {
    Q_OBJECT
public:
    // Asks for a picture file starting in the folder; the full path, or empty when
    // the user cancels.
    using PictureChooser = std::function<QString(QWidget* parent, const QString& folder)>;

    TEingabeForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent = nullptr);

    // Takes the main list and the remembered day, then shows the dialog modally.
    int oeffnen();
    // The first two steps of oeffnen, for callers that show the dialog themselves.
    void takeMainList();

    bool tagsuchen();
    void felderleeren();
    void tagladen();
    void tageintragen();

    PictureChooser choosePicture;

    QStringList ListBox; // the working list
    qsizetype foundIndex = -1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* EingabedtLabel;
    QLineEdit* EingabeMaskEdit;
    QToolButton* TagPSpeedButton;
    QToolButton* MonatPSpeedButton;
    QToolButton* TagMSpeedButton;
    QToolButton* MonatMSpeedButton;
    QLabel* EingabeImage;
    QLabel* EingabetxLabel;
    QLineEdit* EingabeEdit;
    QLabel* BildLabel;
    QPushButton* BildsuchBitBtn;
    QPushButton* EingabeAbbrBitBtn;
    QPushButton* EingabeOKBitBtn;
    QMenu* PopupMenu;
    QAction* BildsuchItem;
    QAction* BilddelItem;
    QAction* DelItem;

    EventListDocument& document;
    MessageBoxes& messages;
    QString pictureFolder;
    // The date field's text when it was last set or entered, which Esc brings back.
    QString dateBeforeTyping;
    // Set while an incomplete date takes the focus back, so no field handler runs.
    bool refusingExit = false;

    void createDateControls();
    void createEntryControls();
    void createButtons();
    void createPopupMenu();

    void FormCreate();
    void FormShow() override;
    void FormHide() override;
    void EingabeMaskEditEnter();
    bool EingabeMaskEditExit();
    bool EingabeMaskEditKeyPress(int key);
    void EingabeEditExit();
    void TagPSpeedButtonClick();
    void TagMSpeedButtonClick();
    void MonatPSpeedButtonClick();
    void MonatMSpeedButtonClick();
    void BildsuchBitBtnClick();
    void BildsuchItemClick();
    void BilddelItemClick();
    void DelItemClick();
    void EingabeOKBitBtnClick();
    void EingabeAbbrBitBtnClick();

    QString dateText() const;
    void setDateText(const QString& text);
    void stepDate(DateStep step, int selectFrom);
    void showPicture(const QString& path);
    void keepOneLine(const QString& text);
    bool takeFocus(QWidget* control);
    void refuseIncompleteDate();
};

} // namespace geburtstage
