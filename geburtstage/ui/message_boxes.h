#pragma once

#include <QString>

// The program's own failure messages: a modal box with the text and OK. Tests put
// a recorder in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void showMessage(const QString& text) = 0;
};

class SystemMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& text) override;
};
