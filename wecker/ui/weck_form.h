// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rules/alarm_check.h"

#include <QSystemTrayIcon>
#include <QWidget>

#include <functional>
#include <optional>

class Clock;
class DesktopNotification;
class ExactWake;
class MessageBoxes;
class MusicPlayer;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace wecker {

class AlarmTableDocument;

// The main window of the alarm clock: the running clock, the ringing panel that
// covers it while an alarm rings, the popup menu and the tray icon. Its creation
// runs the start of the program up to the table editor; closing it ends the
// program.
class TWeckForm : public QWidget {
    Q_OBJECT
public:
    // Rings by the document's table; ends the program after "Kein Wecker aktiv !"
    // when its file cannot be read.
    TWeckForm(const Clock& clock, MusicPlayer& player, MessageBoxes& messages,
              AlarmTableDocument& document, QWidget* parent = nullptr);

    // The windows the menu shows; the editor's visibility pauses the alarm check.
    void setEditForm(QWidget* form) { editForm = form; }
    void setHelpForm(QWidget* form) { helpForm = form; }
    void setAboutBox(QWidget* box) { aboutBox = box; }
    // Whether the desktop has a notification area; without one the window
    // minimises to the task bar instead of vanishing.
    // Wakes the program at the tick's boundary to the millisecond, so an alarm
    // rings at its minute's very start.
    void setExactWake(ExactWake* wake) { exactWake = wake; }
    void setTrayAreaCheck(std::function<bool()> check) { trayAreaAvailable = std::move(check); }
    // Tells the desktop of each ring beside the window; its action stops the ring.
    void setNotification(DesktopNotification* desktopNotification) {
        notification = desktopNotification;
    }

    // True once the window was closed and the end of the program has run.
    bool programHasEnded() const { return ended; }

    // Stops ringing and pauses the tick; the panel and its message stay.
    void klingelaus();
    // The wall clock was set or the machine woke: the tick looks at once.
    void clockWasSet();
    // Restores the window from the tray or the task bar and puts it in front.
    void bringToFront();
    // The end of the program: silence, the Stop line, the settings. Runs once,
    // whether the window closes or the display is gone.
    void FormCloseQuery();

public slots:
    void WeckTimerTimer();
    void KlingelTimerTimer();
    void HideTimerTimer();
    void AusItemClick();
    void AutostartItemClick();
    void LogItemClick();
    void WeckzeitItemClick();
    void HelpItemClick();
    void InfoItemClick();
    void ExitItemClick();
    void PopupMenuPopup();
    void OnMinimize();
    void TrayEvent(QSystemTrayIcon::ActivationReason reason);

signals:
    // The main window was closed: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image0;
    QLabel* AutostartLabel;
    QLabel* Zeit1Label;
    QFrame* WeckPanel;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* HinweisLabel;
    QLabel* Zeit2Label;
    QPushButton* OKBitBtn;
    QMenu* PopupMenu;
    QAction* AusItem;
    QAction* AutostartItem;
    QAction* LogItem;
    QAction* WeckzeitItem;
    QAction* HelpItem;
    QAction* InfoItem;
    QAction* ExitItem;
    QTimer* WeckTimer;
    QTimer* KlingelTimer;
    QTimer* HideTimer;
    QTimer* SoundTimer;
    QSystemTrayIcon* TrayIcon;

    const Clock& clock;
    MusicPlayer& player;
    MessageBoxes& messages;
    AlarmTableDocument& document;
    ExactWake* exactWake = nullptr;
    DesktopNotification* notification = nullptr;
    QWidget* editForm = nullptr;
    QWidget* helpForm = nullptr;
    QWidget* aboutBox = nullptr;
    std::function<bool()> trayAreaAvailable = &QSystemTrayIcon::isSystemTrayAvailable;
    QString folder;
    MinuteCheck minuteCheck;
    // The moment the last tick read.
    DateTimeValue lastTick = 0;
    int bellFrame = 0;
    // The ring's sound, waiting for the panel to reach the screen; the ring it
    // belongs to.
    std::optional<QString> soundAfterPaint;
    quint64 rings = 0;
    bool panelPainted = false;
    bool ended = false;

    void FormCreate();
    void createPictures();
    void createClock();
    void createWeckPanel();
    void createOKButton();
    void createMenu();
    void createTimers();
    void createTrayIcon();
    void tableUnreadable();
    void startWeckTimer();
    bool labelInSight() const;
    void tickAtOnce();
    void ring(const AlarmEntry& entry);
    void hideRingingPanel();
    void playSound(const QString& soundName);
    void startSoundAfterPaint();
    void notifyRing(const AlarmEntry& entry);
    void minimiseApplication();
    void showCommandWindow(QWidget* window);
    void showAutostartState();
};

} // namespace wecker
