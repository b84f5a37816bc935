// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/start_trace.h"

#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace {

class PaintTrace : public QObject {
public:
    PaintTrace(QWidget* widget, const char* what) : QObject(widget), what(what) {}

    // The line is printed before the widget handles the paint; returning false passes the event on
    // to it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            std::fprintf(stderr, "quendrix-start %s\n", what);
            std::fflush(stderr);
            watched->removeEventFilter(this);
            // Not a plain delete, since the filter is still running its own method.
            deleteLater();
        }
        return false;
    }

private:
    // Just the pointer is kept, so the text must live until the paint, as a literal does.
    const char* what;
};

} // namespace

void traceNextPaint(QWidget* widget, const char* what) {
    if (qEnvironmentVariableIsEmpty("QUENDRIX_START_TRACE"))
        return;
    widget->installEventFilter(new PaintTrace(widget, what));
}
