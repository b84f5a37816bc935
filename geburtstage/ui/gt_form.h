// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/clock.h"
#include "rules/day_panels.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

#include <array>
#include <functional>
#include <optional>

class ClipPlayer;
class DesktopNotification;
class DesktopState;
class MusicPlayer;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;

namespace geburtstage {

class EventListDocument;

// How the main window's commands open the windows it shows modally; they are
// created after it, and main tells it how to open each.
struct GTDialogs {
    std::function<void()> EingabeForm = nullptr;
    std::function<void()> CountdownForm = nullptr;
    std::function<void()> EditForm = nullptr;
    std::function<void()> TestForm = nullptr;
    std::function<void()> HelpForm = nullptr;
    std::function<void()> AboutBox = nullptr;
};

// The birthday reminder's main window: six day panels around today and the
// countdown labels, drawn from the event-list document and drawn again whenever
// it changes. Between displays it waits as an icon in the notification area.
class TGTForm : public QMainWindow {
    Q_OBJECT
public:
    // Outer width of the window minus its client width, as the layout was designed.
    static constexpr int frameAllowance = 16;
    static constexpr int clientHeight = 394;

    TGTForm(EventListDocument& document, const Clock& clock, const DesktopState& desktop,
            ClipPlayer& clips, MusicPlayer& music, QWidget* parent = nullptr);

    void setDialogs(const GTDialogs& dialogs);
    // Tells the desktop of a new day's entries beside the window; its action shows
    // the window.
    void setNotification(DesktopNotification* desktopNotification) {
        notification = desktopNotification;
    }
    // Starts the display timer, whose first tick shows the panels; main starts it
    // once every window exists.
    void startAnzeigeTimer();

    // Shows the panels of today, playing today's songs when asked; a window in the
    // background waits for a ready desktop first, checking it every second.
    void anzeigen(bool playein);
    void delkeys();
    void machaus();
    void insymbol();
    void TrayEvent(QSystemTrayIcon::ActivationReason reason);
    void playlied(int tt, int mm, const QString& gbt);
    void countdownzeigen();
    // The wall clock was set or the machine woke: the day and the countdown are
    // looked at again at once.
    void clockWasSet();
    // The end of the program: silence, the settings, the foreign autostart
    // values. Runs once, whether the window closes or the display is gone.
    void FormCloseQuery();

    // The window's width as the design counts it, frame included.
    int designWidth() const { return width() + frameAllowance; }

    DateTimeValue HeuteDatum = 0;
    DateTimeValue NaechsteAnzeige = 0;
    // The clock's second the countdown last showed; none before the first tick.
    std::optional<int> LetzteSekunde;
    bool Vordergrund = false;

    // Called once on each change of the day while the program runs, not at its start.
    std::function<void()> newDay = nullptr;

    // Whether the desktop shows a notification area; without one the window waits
    // minimised on the task bar instead.
    std::function<bool()> trayAreaAvailable = &QSystemTrayIcon::isSystemTrayAvailable;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PanelWidgets {
        QGroupBox* box;
        QLabel* label;
        QLabel* image;
    };

    EventListDocument& document;
    const Clock& clock;
    const DesktopState& desktop;
    ClipPlayer& clips;
    MusicPlayer& music;
    GTDialogs dialogs;
    DesktopNotification* notification = nullptr;
    bool ended = false;
    // The display that waits for the desktop to be ready, and whether it plays the songs.
    std::optional<bool> waitingDisplay;
    // Starts of the alarm clock asked for while the last one still settles.
    int waitingWeckerStarts = 0;
    bool autostartMarked = false;
    std::array<PanelWidgets, panelCount> panels{};

    QLabel* Ende1Label;
    QLabel* Ende2Label;
    QLabel* Ende3Label;
    QLabel* QuendrixLabel;
    QTimer* AnzeigeTimer;
    QTimer* HideTimer;
    QTimer* CountdownTimer;
    QTimer* DesktopTimer;
    QTimer* WeckerPauseTimer;
    QSystemTrayIcon* TrayIcon;

    QMenu* FileMenu;
    QMenu* WeiteresMenu;
    QMenu* HelpMenu;
    QMenu* PopupMenu;
    QAction* FileEingItem;
    QAction* FileCountdownItem;
    QAction* FileOpenItem;
    QAction* FileAutostartItem;
    QAction* FileCheckItem;
    QAction* FileSymbolItem;
    QAction* FileExitItem;
    QAction* WeckerItem;
    QAction* HelpItem;
    QAction* HelpAboutItem;
    QAction* AusItem;
    QAction* AutostartItem;
    QAction* OeffnenItem;
    QAction* MenuItem3;
    QAction* InfoItem;
    QAction* ExitItem;

    void FormCreate();
    void AnzeigeTimerTimer();
    void HideTimerTimer();
    void CountdownTimerTimer();
    void DesktopTimerTimer();
    void FormClick();
    void FormDblClick();
    void FormKeyPress();
    void HeuteLabelClick();
    void FileMenuClick();
    void FileEingItemClick();
    void FileCountdownItemClick();
    void FileOpenItemClick();
    void FileAutostartItemClick();
    void FileCheckItemClick();
    void FileSymbolItemClick();
    void FileExitItemClick();
    void WeckerItemClick();
    void HelpItemClick();
    void HelpAboutItemClick();

    void createLabels();
    void createPanels();
    void createTimers();
    void createTrayIcon();
    void createMenus();
    void routeClicks();
    void open(const std::function<void()>& dialog);
    void setAutostartMark(bool marked);
    void readSettings();
    void showCountdownHints(const std::optional<QString>& countdownText);
    void documentChanged(const std::optional<QString>& countdownText);
    bool desktopWaits();
    int msToNextDayCheck() const;
    void startCountdownTimer();
    void zeigen(bool playein);
    void notifyDay();
    void startWecker();
    void WeckerPauseTimerTimer();
    void setOuterWidth(int outerWidth);
    void showPicture(const PanelWidgets& panel, const QStringList& pictures);
};

} // namespace geburtstage
