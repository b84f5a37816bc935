// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menus and their commands.

#include "gt_form.h"

#include "desktop/process_start.h"
#include "desktop/start_command.h"
#include "gt_pictures.h"
#include "gt_settings.h"
#include "hints.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace geburtstage {

namespace {

// Builds the menu bar and the pop-up menu and carries out their commands. Each entry is an action
// tied to a handler, and entries for the same command in both menus share one, so both ways behave
// alike. The dialog handlers call machaus first and then run a callback handed in through
// setDialogs. Autostart keeps one flag that both of its entries mirror, while starts of the other
// program pass through a pause timer and a counter of waiting starts. createMenus has to run
// before the autostart and Wecker handlers, which use the actions and the timer it creates.
const QString weckerProgram = "Wecker";
constexpr int afterWeckerStartMs = 250;

} // namespace

void TGTForm::createMenus() {
    // Gives an entry its name, hint, shortcut and handler in one place. The object name is what
    // findChild looks for, so renaming an entry breaks such lookups.
    const auto command = [this](QMenu* menu, const char* name, const QString& caption,
                                const QString& hint, const QKeySequence& shortcut, MenuGlyph glyph,
                                void (TGTForm::*handler)()) {
        // Owned by the window, so their status bar texts reach it from any menu.
        auto* action = new QAction(menuGlyph(glyph), caption, this);
        menu->addAction(action);
        action->setObjectName(name);
        setHint(action, hint);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // The pop-up entries repeat commands of the menu bar without their shortcuts. Qt treats a key
    // sequence held by two enabled actions of one window as ambiguous and triggers neither.
    const QKeySequence none;

    FileMenu = menuBar()->addMenu("&Datei");
    FileMenu->setObjectName("FileMenu");
    FileEingItem = command(FileMenu, "FileEingItem", "Eingabe", "Daten eingeben",
                           QKeySequence("Ctrl+E"), MenuGlyph::Eingabe, &TGTForm::FileEingItemClick);
    FileCountdownItem =
        command(FileMenu, "FileCountdownItem", "Countdown", "Countdown eingeben",
                QKeySequence("Ctrl+T"), MenuGlyph::None, &TGTForm::FileCountdownItemClick);
    FileOpenItem = command(FileMenu, "FileOpenItem", "Öffnen", "Datei öffnen",
                           QKeySequence("Ctrl+O"), MenuGlyph::Oeffnen, &TGTForm::FileOpenItemClick);
    FileAutostartItem = command(FileMenu, "FileAutostartItem", "Autostart", "Automatisch starten",
                                none, MenuGlyph::None, &TGTForm::FileAutostartItemClick);
    FileMenu->addSeparator();
    FileCheckItem =
        command(FileMenu, "FileCheckItem", "Checking", "Daten checken", QKeySequence("Ctrl+D"),
                MenuGlyph::Checking, &TGTForm::FileCheckItemClick);
    FileMenu->addSeparator();
    FileSymbolItem =
        command(FileMenu, "FileSymbolItem", "Symbol", "In den Hintergrund", QKeySequence("Ctrl+X"),
                MenuGlyph::Symbol, &TGTForm::FileSymbolItemClick);
    FileMenu->addSeparator();
    FileExitItem = command(FileMenu, "FileExitItem", "Beenden", "Anwendung beenden",
                           QKeySequence("Alt+X"), MenuGlyph::Beenden, &TGTForm::FileExitItemClick);

    WeiteresMenu = menuBar()->addMenu("&Weiteres");
    WeiteresMenu->setObjectName("WeiteresMenu");
    // The empty hint leaves the status bar blank for this entry.
    WeckerItem = command(WeiteresMenu, "WeckerItem", "Start Wecker", "", QKeySequence("Ctrl+W"),
                         MenuGlyph::Wecker, &TGTForm::WeckerItemClick);

    HelpMenu = menuBar()->addMenu("&Hilfe");
    HelpMenu->setObjectName("HelpMenu");
    // The part after the bar is the long hint, which the status bar shows: "Hilfe aufrufen".
    HelpItem = command(HelpMenu, "HelpItem", "Inhalt", "Hilfe|Hilfe aufrufen", QKeySequence("F1"),
                       MenuGlyph::Hilfe, &TGTForm::HelpItemClick);
    HelpAboutItem = command(HelpMenu, "HelpAboutItem", "Info...", "Infofenster anzeigen", none,
                            MenuGlyph::None, &TGTForm::HelpAboutItemClick);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    AusItem = command(PopupMenu, "AusItem", "Symbol", "In den Hintergrund", none, MenuGlyph::Symbol,
                      &TGTForm::FileSymbolItemClick);
    PopupMenu->addSeparator();
    AutostartItem = command(PopupMenu, "AutostartItem", "Autostart", "Automatisch starten", none,
                            MenuGlyph::None, &TGTForm::FileAutostartItemClick);
    PopupMenu->addSeparator();
    OeffnenItem = command(PopupMenu, "OeffnenItem", "Öffnen", "Datei öffnen", none,
                          MenuGlyph::Oeffnen, &TGTForm::FileOpenItemClick);
    MenuItem3 = command(PopupMenu, "MenuItem3", "Hilfe", "Hilfe", none, MenuGlyph::Hilfe,
                        &TGTForm::HelpItemClick);
    InfoItem = command(PopupMenu, "InfoItem", "Info...", "Info", none, MenuGlyph::None,
                       &TGTForm::HelpAboutItemClick);
    ExitItem = command(PopupMenu, "ExitItem", "Beenden", "Anwendung beenden", none,
                       MenuGlyph::Beenden, &TGTForm::FileExitItemClick);

    WeckerPauseTimer = new QTimer(this);
    WeckerPauseTimer->setObjectName("WeckerPauseTimer");
    // Single shot, so that the pause ends by itself unless startWecker begins a new one.
    WeckerPauseTimer->setSingleShot(true);
    WeckerPauseTimer->setInterval(afterWeckerStartMs);
    connect(WeckerPauseTimer, &QTimer::timeout, this, &TGTForm::WeckerPauseTimerTimer);

    // Only a checkable action can show the mark that setAutostartMark sets.
    for (QAction* autostart : {FileAutostartItem, AutostartItem})
        autostart->setCheckable(true);
    // Opening a menu with the mouse already calls machaus. A shortcut opens no menu, which is why
    // the handlers that need it call it themselves and why Ctrl+W does without it.
    for (QMenu* menu : {FileMenu, WeiteresMenu, HelpMenu, PopupMenu})
        connect(menu, &QMenu::aboutToShow, this, &TGTForm::FileMenuClick);
}

// The callbacks are copied, but whatever they refer to must live for as long as commands can be
// given.
void TGTForm::setDialogs(const GTDialogs& windows) {
    dialogs = windows;
}

// A dialog that was not set is skipped, because calling an empty std::function throws.
void TGTForm::open(const std::function<void()>& dialog) {
    if (dialog)
        dialog();
}

void TGTForm::FileMenuClick() {
    machaus();
}

// machaus comes before the dialog, as a modal one returns only once it is closed and the call
// would then be too late. The other dialog commands keep the same order.
void TGTForm::FileEingItemClick() {
    machaus();
    open(dialogs.EingabeForm);
}

void TGTForm::FileCountdownItemClick() {
    machaus();
    open(dialogs.CountdownForm);
}

void TGTForm::FileOpenItemClick() {
    machaus();
    open(dialogs.EditForm);
}

void TGTForm::FileCheckItemClick() {
    machaus();
    open(dialogs.TestForm);
}

void TGTForm::FileSymbolItemClick() {
    insymbol();
}

void TGTForm::FileExitItemClick() {
    machaus();
    close();
}

void TGTForm::HelpItemClick() {
    machaus();
    open(dialogs.HelpForm);
}

void TGTForm::HelpAboutItemClick() {
    machaus();
    open(dialogs.AboutBox);
}

// The entry names the program itself rather than the current folder, which is not
// the program's folder when it was started from elsewhere (at login, for one).
void TGTForm::FileAutostartItemClick() {
    machaus();
    // The flag is turned over, not the state of the clicked action: a checkable action has already
    // changed its own mark when triggered arrives, while its twin in the other menu has not.
    autostartMarked = !autostartMarked;
    setAutostartValue(autostartMarked, startCommand());
    setAutostartMark(autostartMarked);
}

// Brings the flag and both marks to the same state. setChecked does not emit triggered, so the
// handler is not entered again from here.
void TGTForm::setAutostartMark(bool marked) {
    autostartMarked = marked;
    FileAutostartItem->setChecked(marked);
    AutostartItem->setChecked(marked);
}

// Starts asked for in quick succession go out a quarter of a second apart, each
// after the last one had its moment to settle.
void TGTForm::WeckerItemClick() {
    // During the pause a start is only counted. Otherwise it goes out at once, so a single click
    // has no delay.
    if (WeckerPauseTimer->isActive()) {
        ++waitingWeckerStarts;
        return;
    }
    startWecker();
}

// A missing alarm clock is not reported, and a running one ends its new copy itself.
void TGTForm::startWecker() {
    startProcess(weckerProgram);
    // Each start begins a full new pause, including those made from the timer's own tick.
    WeckerPauseTimer->start();
}

// Three quick clicks start one at once and leave the counter at 2. The ticks after about 250 and
// 500 ms start the others, and the next one finds 0 and lets the timer rest, so that a later click
// starts at once again.
void TGTForm::WeckerPauseTimerTimer() {
    if (waitingWeckerStarts == 0)
        return;
    --waitingWeckerStarts;
    startWecker();
}

} // namespace geburtstage
