// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_text.h"

#include "rules/day_panels.h"
#include "widgets/form_helpers.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <optional>

namespace geburtstage {

QFont gtFormFont() {
    return pixelFont("Arial", 13);
}

namespace {

// The label draws its plain text through the style, which wraps it this way; a
// label also puts its tabs at their tab stops.
bool drawsWhole(const QFontMetrics& metrics, const QString& text) {
    const QRect room(0, 0, panelTextRect.width(), 100 * panelTextRect.height());
    const QRect drawn = metrics.boundingRect(
        room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs, text);
    return drawn.width() <= panelTextRect.width() && drawn.height() <= panelTextRect.height();
}

// Texts the style changes before it lays them out (line ends, tabs, length variants)
// are measured only whole, and so are texts with other control characters: they take
// room on a line that its breaking does not count.
bool laidOutAsIs(const QString& text) {
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A text laid out at a width, its lines placed on whole pixels one below the other
// as the style places them.
struct LaidOut {
    qreal height = 0;
    qreal width = 0;
    qsizetype lastLineStart = 0;
    qreal lastLineTop = 0; // where the lines before the last one end
};

LaidOut layOut(const QFont& font, qreal leading, const QString& text, qreal lineWidth, qreal top) {
    QTextLayout layout(text, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    LaidOut laid;
    laid.height = top;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        laid.lastLineStart = line.textStart();
        laid.lastLineTop = laid.height;
        laid.height = std::ceil(laid.height + leading) + line.ascent() + line.descent();
        laid.width = std::max(laid.width, line.naturalTextWidth());
    }
    layout.endLayout();
    return laid;
}

// Most names of a large address book come to a day whose line is full already. A
// grown text keeps the lines of the text before it up to its last one, so laying
// out that last line with the name tells, for far less, that the name cannot fit.
// A few pixels to spare cover how the line's first and last letters are shaped
// beside their neighbours; whatever is not refused here is measured whole.
class DayTextMeasure {
public:
    explicit DayTextMeasure(int year)
        : year(year), font(gtFormFont()), metrics(font), leading(QFontMetricsF(font).leading()) {}

    bool fits(const QString& line, const QString& grown) {
        const std::optional<QString> shown = wholeDisplayText(readPanelEntry(grown).rawText, year);
        // A text the panel cuts short does not show the name whole, however it is laid out.
        return shown && !clearlyTooLong(line, *shown) && drawsWhole(metrics, *shown);
    }

private:
    static constexpr qreal spare = 2;
    // A day's line as it was before it grew, and where its text's last line begins.
    struct Before {
        QString shown;
        LaidOut laid;
    };
    int year;
    QFont font;
    QFontMetrics metrics;
    qreal leading;
    QHash<QString, Before> before;

    const Before& laidOutBefore(const QString& line) {
        auto known = before.constFind(line);
        if (known == before.constEnd()) {
            const QString shown = displayText(readPanelEntry(line).rawText, year);
            known = before.insert(line,
                                  {shown, layOut(font, leading, shown, panelTextRect.width(), 0)});
        }
        return *known;
    }

    bool clearlyTooLong(const QString& line, const QString& shown) {
        const Before& was = laidOutBefore(line);
        const qsizetype start = was.laid.lastLineStart;
        // The last line's first word must be followed by what follows it in the grown text.
        if (start == 0 || shown.size() <= was.shown.size() || !shown.startsWith(was.shown) ||
            !shown[was.shown.size()].isSpace() || !laidOutAsIs(shown) ||
            !QStringView(was.shown).sliced(start).contains(QLatin1Char(' ')))
            return false;
        const LaidOut last = layOut(font, leading, shown.sliced(start),
                                    panelTextRect.width() + spare, was.laid.lastLineTop);
        return last.height > panelTextRect.height() || last.width > panelTextRect.width() + spare;
    }
};

} // namespace

bool panelDrawsWhole(const QString& text) {
    return drawsWhole(QFontMetrics(gtFormFont()), text);
}

LineFitsPerThread panelLineFits(int year) {
    return [year] {
        // An import measures many lines: the font is looked up once.
        auto measure = std::make_shared<DayTextMeasure>(year);
        return [measure](const QString& line, const QString& grown) {
            return measure->fits(line, grown);
        };
    };
}

} // namespace geburtstage
