#include "weck_form.h"

#include "base/clock.h"
#include "base/line_file.h"
#include "data_folder.h"
#include "message_boxes.h"
#include "platform/sound.h"
#include "rules/data_files.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

const QColor silver(192, 192, 192);
const QColor aqua(0, 255, 255);

QFont arialBold(int pixelSize) {
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* clockLabel(QWidget* parent) {
    auto* label = new QLabel("12:00:00", parent);
    label->setGeometry(56, 8, 196, 56);
    label->setFont(arialBold(48));
    label->setStyleSheet("color: black");
    label->setToolTip("Zeit");
    return label;
}

QLabel* bellPicture(QWidget* parent, const QString& file) {
    auto* image = new QLabel(parent);
    image->setGeometry(8, 8, 33, 33);
    image->setPixmap(QPixmap(":/wecker/bells/" + file));
    image->setToolTip("Wecker");
    return image;
}

} // namespace

TWeckForm::TWeckForm(const Clock& clock, MusicPlayer& player, MessageBoxes& messages,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      clock(clock), player(player), messages(messages) {
    setWindowTitle("Pemos Wecker");
    resize(284, 212);
    setBackground(this, silver);
    setFont(arialBold(13));

    createClock();
    createWeckPanel();
    OKBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "OK", this);
    OKBitBtn->setGeometry(104, 168, 75, 25);
    OKBitBtn->setToolTip("OK");
    OKBitBtn->raise();
    OKBitBtn->setFocus();
    connect(OKBitBtn, &QPushButton::clicked, this, &TWeckForm::AusItemClick);
    createTimers();

    folder = weckerDataFolder();
    const QString soundError = writeMissingDefaultSounds(folder);
    if (!soundError.isEmpty())
        messages.inform(soundError);
    const AlarmMoment moment = alarmMoment(clock.now(), table.hourOffset);
    Zeit1Label->setText(clockText(moment.hour, moment.minute, moment.second));
    WeckTimer->start();
}

void TWeckForm::createClock() {
    Zeit1Label = clockLabel(this);
}

void TWeckForm::createWeckPanel() {
    // The bell pictures live in this static library; keep their registration.
    Q_INIT_RESOURCE(wecker_bells);
    WeckPanel = new QFrame(this);
    setBackground(WeckPanel, aqua);
    WeckPanel->hide();
    Image1 = bellPicture(WeckPanel, "Klingel1.png");
    Image2 = bellPicture(WeckPanel, "Klingel2.png");
    Image3 = bellPicture(WeckPanel, "Klingel3.png");
    Image1->hide();
    Image3->hide();
    HinweisLabel = new QLabel("Text aaa bbb ccc ddd eee fff ggg hhh iii jjj kkk", WeckPanel);
    HinweisLabel->setGeometry(8, 64, 273, 53);
    HinweisLabel->setFont(arialBold(21));
    HinweisLabel->setStyleSheet("color: black");
    HinweisLabel->setWordWrap(true);
    HinweisLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HinweisLabel->setToolTip("Hinweis");
    Zeit2Label = clockLabel(WeckPanel);
}

void TWeckForm::createTimers() {
    WeckTimer = new QTimer(this);
    WeckTimer->setInterval(500);
    connect(WeckTimer, &QTimer::timeout, this, &TWeckForm::WeckTimerTimer);
    KlingelTimer = new QTimer(this);
    KlingelTimer->setInterval(50);
    connect(KlingelTimer, &QTimer::timeout, this, &TWeckForm::KlingelTimerTimer);
}

void TWeckForm::setEditForm(const QWidget* form) {
    editForm = form;
}

QString TWeckForm::tablePath() const {
    return ::tablePath(folder);
}

void TWeckForm::readTableAtStart() {
    const QString error = writeTableIfMissing(tablePath(), defaultTable());
    if (!error.isEmpty()) {
        messages.inform(error);
        return;
    }
    ladeweckzeit();
}

void TWeckForm::ladeweckzeit() {
    table = AlarmTable{};
    minuteCheck.reset();
    const std::optional<QStringList> lines = readLineFile(tablePath());
    if (!lines) {
        messages.inform("Kein Wecker aktiv !");
        close();
        return;
    }
    table = ::ladeweckzeit(*lines);
}

void TWeckForm::WeckTimerTimer() {
    WeckTimer->stop();
    const AlarmMoment moment = alarmMoment(clock.now(), table.hourOffset);
    const bool editing = editForm && editForm->isVisible();
    if (!editing) {
        for (const AlarmEntry& entry : minuteCheck.due(table, moment))
            ring(entry);
    }
    if (isVisible()) {
        const QString text = clockText(moment.hour, moment.minute, moment.second);
        Zeit1Label->setText(text);
        Zeit2Label->setText(text);
    }
    WeckTimer->start();
}

void TWeckForm::ring(const AlarmEntry& entry) {
    klingelaus();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    WeckPanel->show();
    HinweisLabel->setText(entry.message);
    Image2->show();
    // The alarm is on the screen before the sound's synchronous open.
    repaint();
    QCoreApplication::processEvents();
    const QString soundPath = folder + entry.sound;
    if (!entry.sound.isEmpty() && QFileInfo(soundPath).isFile())
        playSound(soundPath);
    OKBitBtn->setFocus();
    KlingelTimer->start();
}

void TWeckForm::playSound(const QString& path) {
    if (player.open(path))
        player.play();
    else
        messages.inform(player.errorText());
}

void TWeckForm::klingelaus() {
    WeckTimer->stop();
    KlingelTimer->stop();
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

void TWeckForm::AusItemClick() {
    klingelaus();
    if (WeckPanel->isHidden())
        sendToTray();
    WeckPanel->hide();
    WeckTimer->start();
}

void TWeckForm::sendToTray() {
    // The window waits hidden until the tray icon or the next alarm shows it.
    hide();
}

void TWeckForm::closeEvent(QCloseEvent* event) {
    klingelaus();
    event->accept();
    emit programEnded();
}

void TWeckForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    WeckPanel->setGeometry(rect());
    // Anchored left, right and bottom, as placed on the 284 x 212 window.
    OKBitBtn->setGeometry(104, height() - 44, qMax(0, width() - 209), 25);
}
