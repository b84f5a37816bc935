#include "panel_text.h"

#include "rules/day_panels.h"
#include "widgets/form_helpers.h"

#include <QFontMetrics>

namespace geburtstage {

QFont gtFormFont() {
    return pixelFont("Arial", 13);
}

bool panelDrawsWhole(const QString& text) {
    const QFontMetrics metrics(gtFormFont());
    const QRect room(0, 0, panelTextRect.width(), 100 * panelTextRect.height());
    const QRect drawn =
        metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return drawn.width() <= panelTextRect.width() && drawn.height() <= panelTextRect.height();
}

LineFits panelLineFits(int year) {
    return [year](const QString& line) {
        return panelDrawsWhole(displayText(readPanelEntry(line).rawText, year));
    };
}

} // namespace geburtstage
