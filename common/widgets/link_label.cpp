// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocumentFragment>

namespace {

class LinkInterface : public QAccessibleWidget {
public:
    explicit LinkInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (kind == QAccessible::Name && label->accessibleName().isEmpty())
            return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            emit static_cast<QLabel*>(widget())->linkActivated(QString());
    }
};

// Asked for each class of an object from the most derived one on, before Qt's own
// interface of a label.
QAccessibleInterface* linkInterface(const QString& className, QObject* object) {
    auto* label = qobject_cast<LinkLabel*>(object);
    if (!label || className != QLatin1String(LinkLabel::staticMetaObject.className()))
        return nullptr;
    return new LinkInterface(label);
}

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(linkInterface);
    installed = true;
    setFocusPolicy(Qt::TabFocus);
    setBackgroundRole(QPalette::Highlight);
    // Without the focus the text keeps the colour its window gives it.
    setForegroundRole(QPalette::WindowText);
}

// A label that takes the focus draws plain text through a text control, which
// sets it apart from a label that does not; plain text is drawn here as there.
void LinkLabel::paintEvent(QPaintEvent* event) {
    if (textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int flags =
        QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextHideMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit linkActivated(QString());
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::HighlightedText);
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    setAutoFillBackground(false);
    setForegroundRole(QPalette::WindowText);
    update();
}
