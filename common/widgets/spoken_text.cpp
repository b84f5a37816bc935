/*
 * Raises an accessibility alert for a widget, with an event that lives just for the call.
 */
#include "widgets/spoken_text.h"

#include <QAccessible>
#include <QWidget>

void announceAlert(QWidget* widget) {
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
