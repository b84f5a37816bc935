#pragma once

#include <QDialog>

class MessageBoxes;
class QPlainTextEdit;
class QPushButton;

namespace geburtstage {

class EventListDocument;

// The list editor: the whole list file as plain text. "OK" writes it back when it
// was changed, then the event-list document reads the file again.
class TEditForm : public QDialog {
    Q_OBJECT
public:
    TEditForm(EventListDocument& document, MessageBoxes& messages, QWidget* parent = nullptr);

    // The "Öffnen" command once the sound is off: the editor, modally.
    void oeffnen();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* Memo;
    QPushButton* EditAbbrBitBtn;
    QPushButton* EditOKBitBtn;

    EventListDocument& document;
    MessageBoxes& messages;

    void FormShow();
    void EditOKBitBtnClick();
    void EditAbbrBitBtnClick();
    QStringList memoLines() const;
};

} // namespace geburtstage
