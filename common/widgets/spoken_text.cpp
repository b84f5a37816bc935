#include "widgets/spoken_text.h"

#include <QAccessible>
#include <QLabel>

void setSpokenText(QLabel* label, const QString& text) {
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void announceAlert(QWidget* widget) {
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
