#pragma once

#include "rules/alarm_check.h"
#include "rules/alarm_table.h"

#include <QWidget>

class Clock;
class MessageBoxes;
class MusicPlayer;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The main window of the alarm clock: the running clock, and the ringing panel
// that covers it while an alarm rings.
class TWeckForm : public QWidget {
    Q_OBJECT
public:
    TWeckForm(const Clock& clock, MusicPlayer& player, MessageBoxes& messages,
              QWidget* parent = nullptr);

    // The editor whose visibility pauses the alarm check.
    void setEditForm(const QWidget* editForm);

    QString dataFolder() const { return folder; }
    QString tablePath() const;
    const AlarmTable& alarmTable() const { return table; }

    // Writes the default table when the file is missing, then reads the table;
    // a table that cannot be written is reported and not read.
    void readTableAtStart();
    // Replaces the alarm table by the file's; ends the program after
    // "Kein Wecker aktiv !" when the file cannot be opened.
    void ladeweckzeit();
    // Stops ringing and pauses the tick; the panel and its message stay.
    void klingelaus();

    QLabel* Zeit1Label;
    QFrame* WeckPanel;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* HinweisLabel;
    QLabel* Zeit2Label;
    QPushButton* OKBitBtn;
    QTimer* WeckTimer;
    QTimer* KlingelTimer;

public slots:
    void WeckTimerTimer();
    void KlingelTimerTimer();
    void AusItemClick();

signals:
    // The main window was closed: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Clock& clock;
    MusicPlayer& player;
    MessageBoxes& messages;
    const QWidget* editForm = nullptr;
    QString folder;
    AlarmTable table;
    MinuteCheck minuteCheck;
    int bellFrame = 0;

    void createClock();
    void createWeckPanel();
    void createTimers();
    void ring(const AlarmEntry& entry);
    void playSound(const QString& soundName);
    void sendToTray();
};
