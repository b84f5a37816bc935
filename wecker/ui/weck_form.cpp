// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weck_form.h"

#include "alarm_table_document.h"
#include "base/clock.h"
#include "base/date_text.h"
#include "clock/exact_wake.h"
#include "clock/wall_clock_schedule.h"
#include "data_folder.h"
#include "desktop/desktop_notification.h"
#include "desktop/start_command.h"
#include "rules/data_files.h"
#include "rules/weck_log.h"
#include "sound/sound.h"
#include "weck_settings.h"
#include "widgets/form_helpers.h"
#include "widgets/message_box.h"
#include "widgets/start_trace.h"
#include "widgets/window_role.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

namespace wecker {

namespace {

// The bell's swing from frame to frame, and how long the window stays up after
// the start unless it is clicked.
constexpr std::chrono::milliseconds bellSwing(50);
constexpr std::chrono::milliseconds shownAfterStart(5000);
// How long a ring's sound waits for the panel's first paint at most, for a
// window the display never exposes.
constexpr std::chrono::milliseconds soundWaitsForPaint(250);

// The menu's glyphs.
const QString ausGlyph = ":/wecker/pictures/MenuWecker.png";
const QString weckzeitGlyph = ":/wecker/pictures/MenuOrdner.png";
const QString helpGlyph = ":/wecker/pictures/MenuHilfe.png";
const QString exitGlyph = ":/wecker/pictures/MenuBeenden.png";

const QColor silver(192, 192, 192);
const QColor aqua(0, 255, 255);

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* clockLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel("12:00:00", parent);
    label->setObjectName(name);
    label->setGeometry(56, 8, 196, 56);
    label->setFont(pixelFont("Arial", 48));
    label->setStyleSheet("color: black");
    label->setToolTip("Zeit");
    return label;
}

QLabel* bellPicture(QWidget* parent, const QString& name, const QString& path) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(8, 8, 33, 33);
    image->setPixmap(QPixmap(path));
    image->setToolTip("Wecker");
    return image;
}

QString autostartText(bool on) {
    return on ? "Autostart ein" : "Autostart aus";
}

} // namespace

TWeckForm::TWeckForm(const Clock& clock, MusicPlayer& player, MessageBoxes& messages,
                     AlarmTableDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      clock(clock), player(player), messages(messages), document(document) {
    readAsWindow(this);
    setWindowTitle("Pemos Wecker");
    QGuiApplication::setWindowIcon(QIcon(":/wecker/pictures/WeckerSymbol.png"));
    resize(284, 212);
    setBackground(this, silver);
    setFont(pixelFont("Arial", 13));

    createPictures();
    createClock();
    createWeckPanel();
    createOKButton();
    createMenu();
    createTimers();
    createTrayIcon();
    // A table read again counts its current minute as unchecked.
    connect(&document, &AlarmTableDocument::changed, this, [this] { minuteCheck.reset(); });
    connect(&document, &AlarmTableDocument::unreadable, this, &TWeckForm::tableUnreadable);
    FormCreate();
}

void TWeckForm::createPictures() {
    Image0 = bellPicture(this, "Image0", ":/wecker/pictures/Wecker.png");
    // Blanks only: an invisible area whose tool tip tells the autostart state.
    AutostartLabel = new QLabel(QString(33, ' '), this);
    AutostartLabel->setObjectName("AutostartLabel");
    AutostartLabel->setGeometry(0, 168, 132, 16);
}

void TWeckForm::createClock() {
    Zeit1Label = clockLabel(this, "Zeit1Label");
}

void TWeckForm::createWeckPanel() {
    WeckPanel = new QFrame(this);
    WeckPanel->setObjectName("WeckPanel");
    setBackground(WeckPanel, aqua);
    WeckPanel->hide();
    Image1 = bellPicture(WeckPanel, "Image1", ":/wecker/bells/Klingel1.png");
    Image2 = bellPicture(WeckPanel, "Image2", ":/wecker/bells/Klingel2.png");
    Image3 = bellPicture(WeckPanel, "Image3", ":/wecker/bells/Klingel3.png");
    Image1->hide();
    Image3->hide();
    HinweisLabel = new QLabel("Text aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk", WeckPanel);
    HinweisLabel->setObjectName("HinweisLabel");
    HinweisLabel->setGeometry(8, 64, 273, 53);
    HinweisLabel->setFont(pixelFont("Arial", 21));
    HinweisLabel->setStyleSheet("color: black");
    HinweisLabel->setWordWrap(true);
    HinweisLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HinweisLabel->setToolTip("Hinweis");
    Zeit2Label = clockLabel(WeckPanel, "Zeit2Label");
    WeckPanel->installEventFilter(this);
}

void TWeckForm::createOKButton() {
    OKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "OK", this);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setGeometry(104, 168, 75, 25);
    OKBitBtn->setToolTip("OK");
    // Outside a dialog a focused button ignores Enter unless it is auto-default.
    OKBitBtn->setAutoDefault(true);
    OKBitBtn->raise();
    OKBitBtn->setFocus();
    connect(OKBitBtn, &QPushButton::clicked, this, &TWeckForm::AusItemClick);
}

void TWeckForm::createMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    PopupMenu->setToolTipsVisible(true);
    auto item = [this](const QString& name, const QString& caption, const QString& hint,
                       const QKeySequence& shortcut, const QString& picture,
                       void (TWeckForm::*command)()) {
        QAction* action = PopupMenu->addAction(caption);
        action->setObjectName(name);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        action->setShortcut(shortcut);
        if (!picture.isEmpty())
            action->setIcon(QIcon(picture));
        // The shortcuts work while the main window has the keyboard focus.
        addAction(action);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    AusItem = item("AusItem", "Aus", "Wecker abstellen", QKeySequence("Ctrl+X"), ausGlyph,
                   &TWeckForm::AusItemClick);
    PopupMenu->addSeparator();
    AutostartItem = item("AutostartItem", "Autostart", "Autostart aktivieren/deaktivieren", {}, {},
                         &TWeckForm::AutostartItemClick);
    AutostartItem->setCheckable(true);
    LogItem = item("LogItem", "Logging", "Logging aktivieren/deaktivieren", {}, {},
                   &TWeckForm::LogItemClick);
    LogItem->setCheckable(true);
    PopupMenu->addSeparator();
    WeckzeitItem = item("WeckzeitItem", "Weckzeiten", "Weckzeiten einstellen",
                        QKeySequence("Ctrl+O"), weckzeitGlyph, &TWeckForm::WeckzeitItemClick);
    HelpItem = item("HelpItem", "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1), helpGlyph,
                    &TWeckForm::HelpItemClick);
    InfoItem = item("InfoItem", "Info...", "Info", {}, {}, &TWeckForm::InfoItemClick);
    ExitItem = item("ExitItem", "Beenden", "Anwendung beenden", QKeySequence("Alt+X"), exitGlyph,
                    &TWeckForm::ExitItemClick);
    connect(PopupMenu, &QMenu::aboutToShow, this, &TWeckForm::PopupMenuPopup);

    for (QWidget* area : {static_cast<QWidget*>(this), static_cast<QWidget*>(WeckPanel)}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& at) { PopupMenu->popup(area->mapToGlobal(at)); });
    }
    // The menu holds the only way to some commands. Qt opens it for the menu key;
    // keyboards without one open it with Shift+F10, over the window's middle.
    connect(new QShortcut(QKeySequence("Shift+F10"), this), &QShortcut::activated, this,
            [this] { PopupMenu->popup(mapToGlobal(rect().center())); });
}

void TWeckForm::createTimers() {
    WeckTimer = new QTimer(this);
    WeckTimer->setObjectName("WeckTimer");
    // Each tick sets the next one on a boundary of the wall clock, to the millisecond.
    WeckTimer->setSingleShot(true);
    WeckTimer->setTimerType(Qt::PreciseTimer);
    connect(WeckTimer, &QTimer::timeout, this, &TWeckForm::WeckTimerTimer);
    KlingelTimer = new QTimer(this);
    KlingelTimer->setObjectName("KlingelTimer");
    KlingelTimer->setInterval(bellSwing);
    connect(KlingelTimer, &QTimer::timeout, this, &TWeckForm::KlingelTimerTimer);
    HideTimer = new QTimer(this);
    HideTimer->setObjectName("HideTimer");
    HideTimer->setInterval(shownAfterStart);
    connect(HideTimer, &QTimer::timeout, this, &TWeckForm::HideTimerTimer);
    SoundTimer = new QTimer(this);
    SoundTimer->setObjectName("SoundTimer");
    SoundTimer->setSingleShot(true);
    SoundTimer->setInterval(soundWaitsForPaint);
    connect(SoundTimer, &QTimer::timeout, this, &TWeckForm::startSoundAfterPaint);
}

void TWeckForm::createTrayIcon() {
    TrayIcon = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
    TrayIcon->setObjectName("TrayIcon");
    TrayIcon->setToolTip("Wecker");
    connect(TrayIcon, &QSystemTrayIcon::activated, this, &TWeckForm::TrayEvent);
}

void TWeckForm::FormCreate() {
    folder = weckerDataFolder();
    AutostartItem->setChecked(autostartOn());
    const WeckSettings settings = readWeckSettings();
    move(settings.left.value_or(0), settings.top.value_or(0));
    showAutostartState();
    LogItem->setChecked(settings.logging);

    const QString soundError = writeMissingDefaultSounds(folder);
    if (!soundError.isEmpty())
        messages.showMessage(soundError);
    // The table is read later, by the editor; the log and the first clock text
    // already follow the offset of the file as it lies here now.
    const int offset = hourOffsetOfTable(document.path());
    const DateTimeValue now = clock.now();
    if (LogItem->isChecked())
        schreiblog(folder, LogKind::Start, now, offset);
    const AlarmMoment moment = alarmMoment(now, offset);
    Zeit1Label->setText(clockText(moment.hour, moment.minute, moment.second));
    lastTick = now;
    startWeckTimer();
    HideTimer->start();
}

void TWeckForm::tableUnreadable() {
    messages.showMessage("Kein Wecker aktiv !");
    close();
}

void TWeckForm::WeckTimerTimer() {
    WeckTimer->stop();
    lastTick = clock.now();
    const AlarmMoment moment = alarmMoment(lastTick, document.table().hourOffset);
    const bool editing = editForm && editForm->isVisible();
    if (!editing) {
        for (const AlarmEntry& entry : minuteCheck.due(document.table(), moment))
            ring(entry);
    }
    if (isVisible()) {
        const QString text = clockText(moment.hour, moment.minute, moment.second);
        Zeit1Label->setText(text);
        Zeit2Label->setText(text);
    }
    startWeckTimer();
}

// The tick waits for the next second the clock label shows or, with the label out
// of sight, for the next minute that can ring; a boundary that passed while the
// tick was off is not waited for.
void TWeckForm::startWeckTimer() {
    const DateTimeValue now = clock.now();
    const WallBoundary boundary = labelInSight() ? WallBoundary::Second : WallBoundary::Minute;
    const int wait = crossed(boundary, lastTick, now) ? 0 : msToNext(boundary, now);
    WeckTimer->start(wait);
    if (exactWake)
        exactWake->armIn(wait);
}

bool TWeckForm::labelInSight() const {
    return isVisible() && !isMinimized();
}

// A running tick looks at once; one that is off (inside a command or a ring)
// looks when its command ends.
void TWeckForm::tickAtOnce() {
    if (WeckTimer->isActive())
        WeckTimer->start(0);
}

void TWeckForm::clockWasSet() {
    tickAtOnce();
}

// The label shows the time of the moment it comes into sight, and from then on
// turns each second.
void TWeckForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tickAtOnce();
}

void TWeckForm::ring(const AlarmEntry& entry) {
    klingelaus();
    ++rings;
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    WeckPanel->show();
    HinweisLabel->setText(entry.message);
    WeckPanel->setAccessibleName(entry.message);
    // The focus lands on OK; its description carries the message to a screen reader.
    OKBitBtn->setAccessibleDescription(entry.message);
    Image2->show();
    notifyRing(entry);
    traceNextPaint(WeckPanel, "ring");
    OKBitBtn->setFocus();
    KlingelTimer->start();
    const QString soundPath = folder + entry.sound;
    if (!entry.sound.isEmpty() && QFileInfo(soundPath).isFile())
        soundAfterPaint = soundPath;
    // Loading the sound's libraries takes the GUI thread for a while: the panel is
    // painted first. A window coming out of the tray is painted once the display
    // exposes it, which may be after these events.
    panelPainted = false;
    repaint();
    QCoreApplication::processEvents();
    if (panelPainted)
        startSoundAfterPaint();
    else if (soundAfterPaint)
        SoundTimer->start();
}

bool TWeckForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == WeckPanel && event->type() == QEvent::Paint && !panelPainted) {
        panelPainted = true;
        // After the paint the picture still goes to the display.
        if (soundAfterPaint)
            QMetaObject::invokeMethod(
                this,
                [this, ring = rings] {
                    if (ring == rings)
                        startSoundAfterPaint();
                },
                Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TWeckForm::startSoundAfterPaint() {
    SoundTimer->stop();
    if (!soundAfterPaint)
        return;
    const QString path = *soundAfterPaint;
    soundAfterPaint.reset();
    playSound(path);
    // A message box about the sound took the focus away.
    activateWindow();
    OKBitBtn->setFocus();
}

// The desktop shows the ring also where the window cannot come to the front; its
// action is the panel's OK.
void TWeckForm::notifyRing(const AlarmEntry& entry) {
    if (!notification)
        return;
    const Notice notice{"Wecker", entry.message, Notice::Urgency::Critical, "Wecker stoppen"};
    notification->show(notice, [this] {
        if (!WeckPanel->isHidden())
            AusItemClick();
    });
}

void TWeckForm::playSound(const QString& path) {
    if (player.open(path)) {
        player.play();
        return;
    }
    QString text = "Die Datei " + path + " kann nicht abgespielt werden.";
    if (!player.errorText().isEmpty())
        text += "\n" + player.errorText();
    messages.showMessage(text);
}

void TWeckForm::klingelaus() {
    WeckTimer->stop();
    HideTimer->stop();
    KlingelTimer->stop();
    SoundTimer->stop();
    soundAfterPaint.reset();
    if (notification)
        notification->withdraw();
    const MusicPlayer::Mode mode = player.mode();
    if (mode == MusicPlayer::Mode::Playing || mode == MusicPlayer::Mode::Paused)
        player.stop();
    const MusicPlayer::Mode afterStop = player.mode();
    if (afterStop == MusicPlayer::Mode::Stopped || afterStop == MusicPlayer::Mode::Open)
        player.close();
}

void TWeckForm::KlingelTimerTimer() {
    bellFrame = bellFrame == 3 ? 0 : bellFrame + 1;
    QLabel* const hide[] = {Image2, Image1, Image2, Image3};
    QLabel* const show[] = {Image1, Image2, Image3, Image2};
    hide[bellFrame]->hide();
    show[bellFrame]->show();
}

void TWeckForm::HideTimerTimer() {
    klingelaus();
    hideRingingPanel();
    minimiseApplication();
    startWeckTimer();
}

void TWeckForm::AusItemClick() {
    klingelaus();
    if (WeckPanel->isHidden())
        minimiseApplication();
    hideRingingPanel();
    startWeckTimer();
}

void TWeckForm::hideRingingPanel() {
    WeckPanel->hide();
    OKBitBtn->setAccessibleDescription(QString());
}

void TWeckForm::AutostartItemClick() {
    klingelaus();
    // This program itself: at login the current folder is the home folder, so the
    // current folder + "Wecker" would name nothing.
    setAutostart(AutostartItem->isChecked(), startCommand());
    showAutostartState();
    startWeckTimer();
}

// The area holds only blanks; a screen reader reads the state its tool tip tells.
void TWeckForm::showAutostartState() {
    AutostartLabel->setToolTip(autostartText(AutostartItem->isChecked()));
    AutostartLabel->setAccessibleName(autostartText(AutostartItem->isChecked()));
}

// The check mark alone decides about the Stop line and, once saved, the next Start.
void TWeckForm::LogItemClick() {
    klingelaus();
    startWeckTimer();
}

void TWeckForm::WeckzeitItemClick() {
    klingelaus();
    showCommandWindow(editForm);
    startWeckTimer();
}

void TWeckForm::HelpItemClick() {
    klingelaus();
    showCommandWindow(helpForm);
    startWeckTimer();
}

void TWeckForm::InfoItemClick() {
    klingelaus();
    showCommandWindow(aboutBox);
    startWeckTimer();
}

void TWeckForm::showCommandWindow(QWidget* window) {
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void TWeckForm::ExitItemClick() {
    close();
}

void TWeckForm::PopupMenuPopup() {
    HideTimer->stop();
}

void TWeckForm::mousePressEvent(QMouseEvent* event) {
    // Presses on the labels and pictures reach the window too; only the bare
    // background counts.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        HideTimer->stop();
    QWidget::mousePressEvent(event);
}

// Without a notification area the window goes to the task bar instead of
// vanishing; the icon is added all the same and docks when an area appears.
void TWeckForm::minimiseApplication() {
    if (trayAreaAvailable())
        OnMinimize();
    else
        showMinimized();
}

void TWeckForm::OnMinimize() {
    TrayIcon->show();
    if (trayAreaAvailable())
        hide();
}

void TWeckForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimised by the system, for instance through the task bar.
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized())
        QMetaObject::invokeMethod(this, &TWeckForm::OnMinimize, Qt::QueuedConnection);
    else
        tickAtOnce();
}

void TWeckForm::TrayEvent(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger)
        showNormal();
    else if (reason == QSystemTrayIcon::Context)
        bringToFront();
}

void TWeckForm::bringToFront() {
    showNormal();
    raise();
    activateWindow();
}

void TWeckForm::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    TrayIcon->hide();
    event->accept();
    emit programEnded();
}

void TWeckForm::FormCloseQuery() {
    if (ended)
        return;
    klingelaus();
    const DateTimeValue now = clock.now();
    if (LogItem->isChecked())
        schreiblog(folder, LogKind::Stop, now, document.table().hourOffset);
    writeWeckSettings(datumzeittext(now), y(), x(), LogItem->isChecked());
    ended = true;
}

void TWeckForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    WeckPanel->setGeometry(rect());
    // Anchored as placed on the 284 x 212 window: the button left, right and
    // bottom, the autostart area left and bottom.
    OKBitBtn->setGeometry(104, height() - 44, qMax(0, width() - 209), 25);
    AutostartLabel->setGeometry(0, height() - 44, 132, 16);
}

} // namespace wecker
