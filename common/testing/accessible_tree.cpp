// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/accessible_tree.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMetaEnum>
#include <QWidget>

#include <functional>

namespace {

using Visit = std::function<void(QAccessibleInterface*)>;

// Lists what the accessible objects below a window say about themselves. The public functions each
// hand a lambda to walkBelow, which starts walk on the children of the window's own object, so the
// window itself is not visited. walk calls the lambda on a node before its children, which gives
// the results their tree order. An invisible node ends the descent, so its subtree is left out
// with it.
void walk(QAccessibleInterface* node, const Visit& visit) {
    if (!node || node->state().invisible)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

void walkBelow(QWidget* window, const Visit& visit) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; root && i < root->childCount(); ++i)
        walk(root->child(i), visit);
}

// Roles not listed count as passive, so unnamedControls passes over a new kind of control until
// its role is added here.
bool actedOn(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    // valueToKey returns null for a number without an enumerator, such as a custom role; "?"
    // stands in for it.
    const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role());
    return QString::fromLatin1(role ? role : "?") + " " + (object ? object->objectName() : "");
}

} // namespace

QStringList unnamedControls(QWidget* window) {
    QStringList silent;
    walkBelow(window, [&](QAccessibleInterface* node) {
        const QAccessible::Role role = node->role();
        // Trimmed, so a name of blanks counts as none: a check box named "  " with the object name
        // agree is listed as "CheckBox agree".
        const bool named = !node->text(QAccessible::Name).trimmed().isEmpty();
        const bool described = !node->text(QAccessible::Description).trimmed().isEmpty();
        // A description does not make up for a control's missing name; for a picture either one is
        // enough.
        if (actedOn(role) && !named)
            silent.append(describe(node));
        else if (role == QAccessible::Graphic && !named && !described)
            silent.append(describe(node));
    });
    return silent;
}

QStringList accessibleTexts(QWidget* window) {
    QStringList texts;
    walkBelow(window, [&](QAccessibleInterface* node) {
        for (QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            const QString text = node->text(kind);
            if (!text.isEmpty())
                texts.append(text);
        }
        // The number is added besides the Value text, so one node can put its value in the list
        // twice.
        if (QAccessibleValueInterface* value = node->valueInterface())
            texts.append(value->currentValue().toString());
    });
    return texts;
}

QStringList accessibleOutline(QWidget* window) {
    QStringList outline;
    walkBelow(window, [&](QAccessibleInterface* node) {
        outline.append(describe(node) + ": " + node->text(QAccessible::Name));
    });
    return outline;
}
