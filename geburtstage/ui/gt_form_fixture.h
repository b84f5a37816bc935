#pragma once

#include "base/clock.h"
#include "base/date_text.h"
#include "base/line_file.h"
#include "message_boxes.h"
#include "platform/desktop_state.h"
#include "testing/fake_sound.h"
#include "testing/temp_home.h"

#include <QDir>
#include <QStringList>

// Records the messages a window would show, instead of blocking on a box.
class RecordedMessages : public MessageBoxes {
public:
    QStringList shown;
    void showMessage(const QString& text) override { shown.append(text); }
};

class ReadyDesktop : public DesktopState {
public:
    bool ready() const override { return true; }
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
    QString previousDirectory = QDir::currentPath();
};
