// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_text.h"

#include "rules/day_panels.h"
#include "widgets/form_helpers.h"

#include <QFontMetrics>

namespace geburtstage {

QFont gtFormFont() {
    return pixelFont("Arial", 13);
}

namespace {

bool drawsWhole(const QFontMetrics& metrics, const QString& text) {
    const QRect room(0, 0, panelTextRect.width(), 100 * panelTextRect.height());
    const QRect drawn =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return drawn.width() <= panelTextRect.width() && drawn.height() <= panelTextRect.height();
}

} // namespace

bool panelDrawsWhole(const QString& text) {
    return drawsWhole(QFontMetrics(gtFormFont()), text);
}

LineFits panelLineFits(int year) {
    // An import measures many lines: the font is looked up once.
    return [year, metrics = QFontMetrics(gtFormFont())](const QString& line) {
        return drawsWhole(metrics, displayText(readPanelEntry(line).rawText, year));
    };
}

} // namespace geburtstage
