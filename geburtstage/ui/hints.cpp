// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hints.h"

#include <QAction>
#include <QWidget>

namespace geburtstage {

namespace {

QString shortHint(const QString& hint) {
    return hint.section('|', 0, 0);
}

QString longHint(const QString& hint) {
    // Later bars stay in the text: "Open|Read|write" gives "Read|write".
    const qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(shortHint(hint));
    widget->setStatusTip(longHint(hint));
}

void setHint(QAction* action, const QString& hint) {
    action->setToolTip(shortHint(hint));
    action->setStatusTip(longHint(hint));
}

} // namespace geburtstage
