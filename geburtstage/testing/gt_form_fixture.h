// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/clock.h"
#include "base/date_text.h"
#include "base/line_file.h"
#include "desktop/desktop_state.h"
#include "testing/fake_sound.h"
#include "testing/recorded_messages.h"
#include "testing/temp_home.h"
#include "testing/wait_for.h"
#include "ui/event_list_document.h"
#include "ui/gt_form.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QTimer>
#include <QTimerEvent>

#include <functional>
#include <memory>
#include <vector>

namespace geburtstage {

// Opens a modal dialog through `open` and runs the steps while it is up. A dialog
// the steps left open is cancelled, so a failed step cannot hang the test. True
// when the steps closed it.
inline bool runWhileOpen(QDialog& dialog, const std::function<void()>& open,
                         const std::function<void()>& steps) {
    bool closedBySteps = false;
    QTimer::singleShot(0, &dialog, [&] {
        waitFor([&] { return dialog.isActiveWindow(); });
        steps();
        closedBySteps = !dialog.isVisible();
        if (dialog.isVisible())
            dialog.reject();
    });
    open();
    return closedBySteps;
}

// Lets a running timer tick once now, through its own timeout signal.
inline void fire(QTimer* timer) {
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
}

// A desktop that is ready unless a test locks it.
class ReadyDesktop : public DesktopState {
public:
    bool locked = false;
    bool ready() const override { return !locked; }
};

// A fresh home, a program folder as the current directory and the data folder
// where the window will look for its list.
class GTFormFixture {
public:
    GTFormFixture() {
        QDir().mkpath(prog);
        QDir::setCurrent(prog);
    }
    ~GTFormFixture() { QDir::setCurrent(previousDirectory); }

    TempHome home;
    QString prog = home.path() + "/prog/";
    QString daten = home.path() + "/Documents/Geburtstage/";
    FixedClock clock;
    RecordedMessages messages;
    ReadyDesktop desktop;
    FakeClipPlayer clips;
    FakeMusicPlayer music;
    // The document opened last; the earlier ones live on for the windows built on them.
    EventListDocument* document = nullptr;

    // The document as main opens it: the data folder found, the list seeded.
    EventListDocument& openDocument() {
        documents.push_back(std::make_unique<EventListDocument>());
        document = documents.back().get();
        if (!document->seedingFailure().isEmpty())
            messages.showMessage(document->seedingFailure());
        return *document;
    }
    // The main window on a newly opened document, as main builds it; its display
    // timer waits to be started.
    std::unique_ptr<TGTForm> makeGTForm() {
        return std::make_unique<TGTForm>(openDocument(), clock, desktop, clips, music);
    }
    // Changes the list in memory only, as a dialog's working copy does.
    void changeList(const std::function<void(EventList&)>& change) {
        EventList edited = document->liste();
        change(edited);
        document->setListe(edited);
    }

    // Writes the list file with the five key lines and these entries.
    void writeList(const QStringList& entries) const {
        QDir().mkpath(daten);
        writeLineFile(daten + "Geburtstage.ini",
                      QStringList{"Song1=", "Song2=", "DelKey1=", "DelKey2=",
                                  "Countdown=30.12.1899 00:00:00 "} +
                          entries);
    }

    // An entry line for the day that lies the offset away from the clock's day.
    QString entry(int dayOffset, const QString& text) const {
        const CalendarDate d = decodeDate(clock.now() + dayOffset);
        return zweistellig(d.day) + "." + zweistellig(d.month) + ". " + text;
    }

private:
    std::vector<std::unique_ptr<EventListDocument>> documents;
    QString previousDirectory = QDir::currentPath();
};

} // namespace geburtstage
