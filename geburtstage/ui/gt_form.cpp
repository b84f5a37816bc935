// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gt_form.h"

#include "clock/wall_clock_schedule.h"
#include "desktop/desktop_notification.h"
#include "desktop/desktop_state.h"
#include "event_list_document.h"
#include "gt_pictures.h"
#include "gt_settings.h"
#include "hints.h"
#include "panel_text.h"
#include "pictures/picture.h"
#include "rules/countdown_text.h"
#include "rules/song_choice.h"
#include "sound/sound.h"
#include "widgets/form_helpers.h"
#include "widgets/framed_group_box.h"
#include "widgets/start_trace.h"

#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace geburtstage {

namespace {

constexpr int designLeft = 20;
constexpr int designTop = 20;
constexpr int statusBarHeight = 19;
constexpr int panelWidth = 289;
// The panel's contents must fit these sizes: the text ends at 8 + 113 = 121, the picture spans 128
// to 281 of the 289 pixels, and both end at 16 + 153 = 169 of the 177.
constexpr int panelHeight = 177;
constexpr int pictureSize = 153;
// Ten minutes when the layout has matches, one minute when it has none.
constexpr int hideAfterMatchesMs = 600000;
constexpr int hideAfterNothingMs = 60000;
constexpr int firstDisplayMs = 100;
constexpr int desktopRetryMs = 10000;
constexpr int longestDayWaitMs = 3600000;
constexpr int desktopCheckMs = 1000;

// The name is the stem of the widgets' object names, the caption is what the user reads. QString
// takes both as UTF-8, so the umlauts must reach it in that encoding.
struct PanelDesign {
    const char* name;
    const char* caption;
};

// Indexed by the panel constants that start at Vorgestern, so the rows must stay in the order of
// those constants.
constexpr std::array<PanelDesign, panelCount> panelDesigns = {{
    {"Vorgestern", "Vorgestern"},
    {"Gestern", "Gestern"},
    {"Heute", "Heute"},
    {"Morgen", "Morgen"},
    {"Uebermorgen", "Übermorgen"},
    {"UUMorgen", "Nächsten Montag"},
}};

// Slots count from 1, so slot 1 reads element 0; a slot of 0 has no position.
QPoint slotPoint(int slot) {
    const SlotPosition& p = slotPositions.at(slot - 1);
    return {p.left, p.top};
}

} // namespace

TGTForm::TGTForm(EventListDocument& document, const Clock& clock, const DesktopState& desktop,
                 ClipPlayer& clips, MusicPlayer& music, QWidget* parent)
    : QMainWindow(parent), document(document), clock(clock), desktop(desktop), clips(clips),
      music(music) {
    setObjectName("GTForm");
    setWindowTitle("Geburtstage");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(gtFormFont());
    setWindowIcon(programIcon());
    setCentralWidget(new QWidget(this));
    statusBar()->setObjectName("StatusBar");
    statusBar()->setFixedHeight(statusBarHeight);
    statusBar()->setSizeGripEnabled(false);
    createMenus();
    createLabels();
    createPanels();
    createTimers();
    createTrayIcon();
    routeClicks();
    move(designLeft, designTop);
    FormCreate();
}

void TGTForm::createLabels() {
    QWidget* client = centralWidget();
    Ende1Label = makeLabel(client, "Ende1Label", "Noch", {312, 256});
    Ende2Label = makeLabel(client, "Ende2Label", "...", {312, 288});
    Ende3Label = makeLabel(client, "Ende3Label", "...", {312, 320});

    QuendrixLabel = makeLabel(client, "QuendrixLabel", "QUENDRIX", {344, 200});
    QuendrixLabel->setFixedSize(180, 37);
    QuendrixLabel->setAlignment(Qt::AlignCenter);
    QuendrixLabel->setFont(pixelFont("Arial", 32));
    QPalette blue = QuendrixLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    QuendrixLabel->setPalette(blue);
    setHint(QuendrixLabel, "Jubelbote – ein Programm von Quendrix");
}

// Created after the labels, so a panel in the bottom middle slot covers them.
void TGTForm::createPanels() {
    QWidget* client = centralWidget();
    for (int p = Vorgestern; p < panelCount; ++p) {
        const QString name = panelDesigns[p].name;
        const QString caption = panelDesigns[p].caption;
        auto* box = new FramedGroupBox(caption, client);
        box->setObjectName(name + "GroupBox");
        // Opaque, as the design's group boxes are: in the bottom middle slot the
        // panel must hide the countdown and maker labels beneath it.
        box->setAutoFillBackground(true);
        setHint(box, caption);
        box->setGeometry(QRect(slotPoint(homeSlot[p]), QSize(panelWidth, panelHeight)));
        box->hide();

        auto* label = new QLabel("...", box);
        label->setObjectName(name + "Label");
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(panelTextRect);

        auto* image = new QLabel(box);
        image->setObjectName(name + "Image");
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setGeometry(128, 16, pictureSize, pictureSize);

        panels[p] = {box, label, image};
    }
}

// Only sets the timers up; none of them runs yet. The day and countdown timers are single shots
// that their handlers start again with a freshly computed wait, so delays do not add up.
void TGTForm::createTimers() {
    AnzeigeTimer = new QTimer(this);
    AnzeigeTimer->setObjectName("AnzeigeTimer");
    AnzeigeTimer->setSingleShot(true);
    AnzeigeTimer->setTimerType(Qt::PreciseTimer);
    AnzeigeTimer->setInterval(firstDisplayMs);
    connect(AnzeigeTimer, &QTimer::timeout, this, &TGTForm::AnzeigeTimerTimer);

    HideTimer = new QTimer(this);
    HideTimer->setObjectName("HideTimer");
    HideTimer->setInterval(hideAfterNothingMs);

    CountdownTimer = new QTimer(this);
    CountdownTimer->setObjectName("CountdownTimer");
    // Each tick sets the next one on the wall clock's next second.
    CountdownTimer->setSingleShot(true);
    CountdownTimer->setTimerType(Qt::PreciseTimer);
    connect(CountdownTimer, &QTimer::timeout, this, &TGTForm::CountdownTimerTimer);

    DesktopTimer = new QTimer(this);
    DesktopTimer->setObjectName("DesktopTimer");
    DesktopTimer->setInterval(desktopCheckMs);
    connect(DesktopTimer, &QTimer::timeout, this, &TGTForm::DesktopTimerTimer);
}

// Loads settings and list without drawing anything. ladeini sends no signal, so the countdown
// hints are set from its result here; after the connect, each changed signal redraws the window.
// delkeys needs the loaded list and so follows it.
void TGTForm::FormCreate() {
    setOuterWidth(narrowWindowWidth);
    setAutostartMark(autostartValueExists());
    readSettings();
    showCountdownHints(document.ladeini());
    connect(&document, &EventListDocument::changed, this, &TGTForm::documentChanged);
    delkeys();
    LetzteSekunde.reset();
    // Zero lies below today's date, so the first tick of the day timer sees a day not yet shown.
    // HeuteDatum already holds today, so that tick does not also report a new day, unless midnight
    // fell in between.
    NaechsteAnzeige = 0;
    HeuteDatum = dateOnly(clock.now());
    Vordergrund = false;
}

void TGTForm::startAnzeigeTimer() {
    AnzeigeTimer->start();
}

void TGTForm::readSettings() {
    const StoredSettings settings = readStoredSettings();
    // Top and left are applied separately, so when one is missing the other still counts and the
    // missing one keeps its present value.
    if (settings.top)
        move(x(), *settings.top);
    if (settings.left)
        move(*settings.left, y());
    if (settings.edittag)
        document.setEdittag(*settings.edittag);
}

// A list without a countdown line leaves the labels as they were.
void TGTForm::showCountdownHints(const std::optional<QString>& countdownText) {
    if (!countdownText)
        return;
    for (QLabel* label : {Ende1Label, Ende2Label, Ende3Label})
        setHint(label, *countdownText);
    Ende3Label->setText(*countdownText);
    // No layout manages these labels, so each must be resized to its new text or the text would be
    // cut off.
    Ende3Label->adjustSize();
}

// Every re-read of the list counts as a full display: it plays today's songs and starts the hide
// timer anew.
void TGTForm::documentChanged(const std::optional<QString>& countdownText) {
    showCountdownHints(countdownText);
    anzeigen(true);
}

void TGTForm::delkeys() {
    QStringList names;
    for (const QString& name : {document.liste().DelKey1, document.liste().DelKey2}) {
        // Names of up to two characters, the empty one included, are skipped; a name of three is
        // deleted.
        if (name.size() > 2)
            names.append(name);
    }
    if (!names.isEmpty())
        deleteAutostartValues(names);
}

void TGTForm::FormCloseQuery() {
    if (ended)
        return;
    // Set before anything else, so a second call returns at once and a waiting display is dropped.
    ended = true;
    machaus();
    writeStoredSettings(y(), x(), document.Edittag(), closingMomentText(clock.now()));
    delkeys();
}

void TGTForm::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
}

void TGTForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Vordergrund = true;
}

void TGTForm::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // Spontaneous events come from the window system, as when the user minimises the window; they
    // leave sound and state alone. Only a hide by the program itself puts the window in the
    // background, so that its next display waits for a ready desktop.
    if (event->spontaneous())
        return;
    machaus();
    Vordergrund = false;
}

void TGTForm::AnzeigeTimerTimer() {
    AnzeigeTimer->stop();
    const DateTimeValue gestern = HeuteDatum;
    HeuteDatum = dateOnly(clock.now());
    if (HeuteDatum > gestern && newDay)
        newDay();
    if (HeuteDatum > NaechsteAnzeige && desktop.ready()) {
        anzeigen(true);
        NaechsteAnzeige = HeuteDatum + oneMinute;
        notifyDay();
    }
    AnzeigeTimer->start(msToNextDayCheck());
}

// Once a day, kept in the settings across restarts: today's entries as the "Heute"
// panel shows them, for desktops that do not bring a window forward.
void TGTForm::notifyDay() {
    if (!notification)
        return;
    const CalendarDate d = decodeDate(HeuteDatum);
    const QString day = QDate(d.year, d.month, d.day).toString(Qt::ISODate);
    if (readNotifiedDay() == day)
        return;
    const DayLayout layout = layoutDay(document.liste().mainList, HeuteDatum,
                                       {document.ProgPfad(), document.DatenPfad()});
    const PanelContent& heute = layout.panels[Heute];
    if (!heute.visible)
        return;
    writeNotifiedDay(day);
    QString body = heute.text;
    body.replace("\r\n", "\n");
    notification->show({anzeigeCaption(HeuteDatum), body, Notice::Urgency::Normal, "Anzeigen"},
                       [this] { anzeigen(true); });
}

// The new day is looked for at midnight, but never more than an hour ahead, so that
// a clock slewed by a time service or a new time zone cannot put it off for long.
// A day whose display waits for a ready desktop is looked at again every 10 s.
int TGTForm::msToNextDayCheck() const {
    if (HeuteDatum > NaechsteAnzeige)
        return desktopRetryMs;
    return std::min(msToNext(WallBoundary::Midnight, clock.now()), longestDayWaitMs);
}

void TGTForm::clockWasSet() {
    // Only running timers are hurried. A day timer not yet started or a countdown at rest must not
    // be set going by a clock change.
    for (QTimer* timer : {AnzeigeTimer, CountdownTimer}) {
        if (timer->isActive())
            timer->start(0);
    }
}

// An own song that does not open leaves the choice alone, so its clip plays instead.
void TGTForm::playlied(int tt, int mm, const QString& gbt) {
    SongChoice choice = songChoice(tt, mm, gbt);
    const QString song = ownSongPath(choice, document.liste().Song1, document.liste().Song2);
    if (!song.isEmpty() && QFileInfo(song).isFile() && music.open(song)) {
        music.play();
        // Clears the choice once the own song plays, so the clip below is not played as well.
        choice = SongChoice::None;
    }
    if (choice != SongChoice::None)
        clips.playClip(clipName(choice));
}

void TGTForm::countdownzeigen() {
    const CountdownLabels text = countdownText(document.liste().CountdownZeit, clock.now());
    Ende1Label->setText(text.lead);
    Ende1Label->adjustSize();
    Ende2Label->setText(text.remaining);
    Ende2Label->adjustSize();
}

void TGTForm::CountdownTimerTimer() {
    const int second = decodeTime(clock.now()).second;
    // An empty LetzteSekunde differs from every second, so the first tick after a display draws. A
    // tick that comes early, still within the second last drawn, draws nothing and just waits for
    // the next boundary.
    if (second != LetzteSekunde)
        countdownzeigen();
    LetzteSekunde = second;
    startCountdownTimer();
}

void TGTForm::startCountdownTimer() {
    CountdownTimer->start(msToNext(WallBoundary::Second, clock.now()));
}

// A locked or not yet ready desktop postpones the display of a window in the
// background; it is looked at again every second while the window goes on answering.
bool TGTForm::desktopWaits() {
    // Besides answering, this marks the window as in front once the desktop is ready, so later
    // calls no longer ask the desktop.
    if (Vordergrund)
        return false;
    if (desktop.ready()) {
        Vordergrund = true;
        return false;
    }
    return true;
}

// The end of the program drops a waiting display, or a session that ends while the
// screen is locked would show the window after its end.
void TGTForm::DesktopTimerTimer() {
    if (!ended && desktopWaits())
        return;
    DesktopTimer->stop();
    // The request is taken out before zeigen runs, so it is served once. zeigen is called
    // directly, since the desktop has just been found ready.
    const std::optional<bool> playein = waitingDisplay;
    waitingDisplay.reset();
    if (!ended && playein)
        zeigen(*playein);
}

void TGTForm::setOuterWidth(int outerWidth) {
    // The height grows by the menu bar, so the client area below it keeps its 394 pixels. An outer
    // width of 616, for instance, gives a fixed width of 600.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setFixedSize(outerWidth - frameAllowance, clientHeight + menuHeight);
}

// The last picture of the day that loads; one that does not leaves the panel's text alone.
void TGTForm::showPicture(const PanelWidgets& panel, const QStringList& pictures) {
    // With an empty list, or when nothing loads, the image label stays hidden, as zeigen left it.
    for (auto it = pictures.crbegin(); it != pictures.crend(); ++it) {
        const LoadedPicture picture = loadPicture(*it);
        if (picture.ok()) {
            panel.image->setPixmap(QPixmap::fromImage(picture.image));
            panel.image->show();
            return;
        }
    }
}

void TGTForm::anzeigen(bool playein) {
    machaus();
    CountdownTimer->stop();
    if (!ended && desktopWaits()) {
        // Requests that arrive while one waits are merged: once one of them asked for songs, a
        // later one without songs does not cancel them.
        waitingDisplay = waitingDisplay.value_or(false) || playein;
        DesktopTimer->start();
        return;
    }
    zeigen(playein);
}

void TGTForm::zeigen(bool playein) {
    NaechsteAnzeige = HeuteDatum + oneMinute;
    LetzteSekunde.reset();
    setWindowTitle(anzeigeCaption(HeuteDatum));
    for (int p = Vorgestern; p < panelCount; ++p) {
        panels[p].box->hide();
        panels[p].box->move(slotPoint(homeSlot[p]));
        panels[p].image->hide();
    }

    const EventList& liste = document.liste();
    const DayLayout layout =
        layoutDay(liste.mainList, HeuteDatum, {document.ProgPfad(), document.DatenPfad()});
    for (int p = Vorgestern; p < panelCount; ++p) {
        const PanelContent& content = layout.panels[p];
        if (!content.visible)
            continue;
        panels[p].label->setText(content.text);
        panels[p].image->setAccessibleDescription(content.text);
        showPicture(panels[p], content.pictures);
        panels[p].box->move(slotPoint(content.slot));
        panels[p].box->show();
    }
    if (playein) {
        for (const TodayEntry& entry : layout.today)
            playlied(entry.day, entry.month, entry.rawText);
    }
    setOuterWidth(layout.windowWidth);

    if (!liste.CountdownText.isEmpty()) {
        countdownzeigen();
    } else {
        Ende1Label->clear();
        Ende2Label->clear();
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    TrayIcon->hide();
    update();
    traceNextPaint(centralWidget(), "panels");

    HideTimer->setInterval(layout.matchCount > 0 ? hideAfterMatchesMs : hideAfterNothingMs);
    if (playein)
        HideTimer->start();
    if (!liste.CountdownText.isEmpty())
        startCountdownTimer();
}

} // namespace geburtstage
