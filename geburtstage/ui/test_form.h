#pragma once

#include "centred_dialog.h"

#include <QStringList>
#include <QtGlobal>

class MessageBoxes;
class QGroupBox;
class QLabel;
class QPushButton;
class TGTForm;

// The check browser: the list file line by line, each shown the way the program
// understands it. It reads the file at every opening and never writes it.
class TTestForm : public CentredDialog {
    Q_OBJECT
public:
    TTestForm(TGTForm& gtForm, MessageBoxes& messages, QWidget* parent = nullptr);

    // Shows the dialog modally; it loads the list file as it shows.
    int oeffnen();

    void zeilezeigen(const QString& line);

    QStringList ListBox; // the lines of the file, hidden
    qsizetype ItemIndex = -1;
    // The day and month a click on the text plays for.
    quint16 LiedTag = 0;
    quint16 LiedMonat = 0;

    QGroupBox* GroupBox;
    QLabel* GrLabel;
    QLabel* Image;
    QLabel* DnLabel;
    QPushButton* ZurueckBitBtn;
    QPushButton* WeiterBitBtn;
    QPushButton* OKBitBtn;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGTForm& GTForm;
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
