#pragma once

#include "base/clock.h"
#include "rules/day_panels.h"
#include "rules/event_list.h"

#include <QMainWindow>

#include <array>

class DesktopState;
class MessageBoxes;
class QGroupBox;
class QLabel;
class QTimer;

// The birthday reminder's main window: six day panels around today, the countdown
// labels, and the program-wide state the dialogs read and write.
class TGTForm : public QMainWindow {
    Q_OBJECT
public:
    // Outer width of the window minus its client width, as the layout was designed.
    static constexpr int frameAllowance = 16;
    static constexpr int clientHeight = 394;

    TGTForm(const Clock& clock, MessageBoxes& messages, const DesktopState& desktop,
            QWidget* parent = nullptr);

    // True when another copy was running; it has been told to come forward and
    // this one must end with exit code 0.
    bool anotherCopyRuns() const { return otherCopyFound; }

    void anzeigen(bool playein);
    void ladeini();
    void saveini();
    void delkeys();
    void machaus();
    void playlied(int tt, int mm, const QString& gbt);
    void countdownzeigen();

    // The window's width as the design counts it, frame included.
    int designWidth() const { return width() + frameAllowance; }

    QString ProgPfad;
    QString DatenPfad;
    QString IniDatei;
    QString Edittag;
    EventList liste;
    DateTimeValue HeuteDatum = 0;
    DateTimeValue NaechsteAnzeige = 0;
    int LetzteSekunde = 99;
    bool Vordergrund = false;
    // The check mark of both "Autostart" commands.
    bool autostartMarked = false;

    QGroupBox* VorgesternGroupBox;
    QGroupBox* GesternGroupBox;
    QGroupBox* HeuteGroupBox;
    QGroupBox* MorgenGroupBox;
    QGroupBox* UebermorgenGroupBox;
    QGroupBox* UUMorgenGroupBox;
    QLabel* VorgesternLabel;
    QLabel* GesternLabel;
    QLabel* HeuteLabel;
    QLabel* MorgenLabel;
    QLabel* UebermorgenLabel;
    QLabel* UUMorgenLabel;
    QLabel* VorgesternImage;
    QLabel* GesternImage;
    QLabel* HeuteImage;
    QLabel* MorgenImage;
    QLabel* UebermorgenImage;
    QLabel* UUMorgenImage;
    QLabel* Ende1Label;
    QLabel* Ende2Label;
    QLabel* Ende3Label;
    QLabel* QuendrixLabel;
    QTimer* AnzeigeTimer;
    QTimer* HideTimer;
    QTimer* CountdownTimer;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct PanelWidgets {
        QGroupBox* box;
        QLabel* label;
        QLabel* image;
    };

    const Clock& clock;
    MessageBoxes& messages;
    const DesktopState& desktop;
    bool otherCopyFound = false;
    std::array<PanelWidgets, panelCount> panels{};

    void FormCreate();
    void FormCloseQuery();
    void AnzeigeTimerTimer();

    void createLabels();
    void createPanels();
    void createTimers();
    void readSettings();
    void seedFromSample();
    void waitForDesktop();
    void setOuterWidth(int outerWidth);
    void showPicture(const PanelWidgets& panel, const QStringList& pictures);
};
