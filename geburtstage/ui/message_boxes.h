#pragma once

#include <QString>

// The program's own failure messages: a modal box with the text and OK. Tests put
// a recorder in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const QString& text) = 0;
};

// What a masked field says when it loses the focus with a digit missing.
inline const QString incompleteMaskMessage =
    "Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig";

class SystemMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& text) override;
};
