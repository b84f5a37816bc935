// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/clock.h"
#include "base/line_file.h"
#include "rules/data_files.h"
#include "testing/fake_sound.h"
#include "testing/recorded_messages.h"
#include "testing/temp_home.h"
#include "ui/about_box.h"
#include "ui/alarm_table_document.h"
#include "ui/data_folder.h"
#include "ui/edit_form.h"
#include "ui/weck_form.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace wecker {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// 2 December 2024 is a Monday.
inline DateTimeValue monday(int hour, int minute, int second) {
    return makeDateTime(2024, 12, 2, hour, minute, second);
}

// A fresh home, a program folder as the current directory, and the main window
// and table editor created as at the start of the program.
class WeckFormFixture {
public:
    WeckFormFixture() {
        QDir().mkpath(prog);
        QDir::setCurrent(prog);
    }
    ~WeckFormFixture() { QDir::setCurrent(previousDirectory); }

    TempHome home;
    QString prog = home.path() + "/prog/";
    QString daten = home.path() + "/Documents/Wecker/";
    FixedClock clock{monday(8, 59, 58)};
    FakeMusicPlayer player;
    RecordedMessages messages;
    // Whether the desktop has a notification area.
    bool trayArea = true;
    std::unique_ptr<AlarmTableDocument> document;
    std::unique_ptr<TWeckForm> form;
    std::unique_ptr<TEditForm> editForm;
    std::unique_ptr<TAboutBox> aboutBox;

    // Wired as the program wires them.
    void createMainWindow() {
        aboutBox.reset();
        editForm.reset();
        form.reset();
        document = std::make_unique<AlarmTableDocument>(tablePath(weckerDataFolder()));
        form = std::make_unique<TWeckForm>(clock, player, messages, *document);
        form->setTrayAreaCheck([this] { return trayArea; });
    }
    // The editor's creation writes a missing default table and reads the table.
    void createEditor() {
        editForm = std::make_unique<TEditForm>(*document, messages);
        form->setEditForm(editForm.get());
    }
    // Answers the second start's message under the given claim.
    void createAboutBox(WindowMessageReceiver& receiver) {
        aboutBox = std::make_unique<TAboutBox>(receiver);
        form->setAboutBox(aboutBox.get());
        QObject::connect(aboutBox.get(), &TAboutBox::bringForwardAsked, form.get(),
                         &TWeckForm::bringToFront);
    }
    // Starts with this table file.
    void startWith(const QStringList& lines) {
        QDir().mkpath(daten);
        writeLineFile(daten + "Weckzeit.ini", lines);
        createMainWindow();
        createEditor();
    }
    void tickAt(DateTimeValue moment) {
        clock.set(moment);
        form->WeckTimerTimer();
    }
    // A control of the main window by its name.
    template <typename Control> Control* find(const char* name) const {
        return form->findChild<Control*>(name);
    }
    // Counts the ringing panel's paints from now on.
    int* countPanelPaints() {
        auto* counter = new PaintCounter(find<QFrame>("WeckPanel"));
        return &counter->paints;
    }
    bool ringing() const { return form->isVisible() && find<QFrame>("WeckPanel")->isVisible(); }
    QString sound(const QString& name) const { return daten + name; }
    // The window sits in the tray: hidden, or minimised where there is no area.
    bool inTray() const { return !form->isVisible() || form->isMinimized(); }

private:
    QString previousDirectory = QDir::currentPath();
};

// The main window and the editor on the table in the data folder, with the real
// message boxes, which belong to the main window as main wires them.
struct RealBoxWindows {
    explicit RealBoxWindows(WeckFormFixture& fixture)
        : table(fixture.daten + "Weckzeit.ini"),
          weckForm(fixture.clock, fixture.player, boxes, table), editor(table, boxes) {
        boxes.setWindow(&weckForm);
        weckForm.setEditForm(&editor);
    }
    SystemMessageBoxes boxes{"Wecker"};
    AlarmTableDocument table;
    TWeckForm weckForm;
    TEditForm editor;
};

} // namespace wecker
