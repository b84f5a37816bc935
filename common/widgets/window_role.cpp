// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/window_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const marked = "readAsWindow";

// Asked for each class of an object from the most derived one on; only the
// windows marked answer, for their own class.
QAccessibleInterface* markedWindow(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(marked).toBool() ||
        className != QLatin1String(widget->metaObject()->className()))
        return nullptr;
    const bool dialog = widget->windowType() == Qt::Dialog;
    return new QAccessibleWidget(widget, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void readAsWindow(QWidget* window) {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(markedWindow);
    installed = true;
    window->setProperty(marked, true);
}
