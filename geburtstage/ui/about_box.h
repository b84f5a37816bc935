// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class WindowMessageReceiver;

namespace geburtstage {

// The title a second start looks for.
inline const QString infoJubelboteTitle = QStringLiteral("Info Jubelbote");

// The About window. By its title a second copy of the program finds this one and
// asks it to come forward.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The receiver already listens under the window's title (claimOrWake).
    explicit TAboutBox(WindowMessageReceiver& receiver, QWidget* parent = nullptr);

signals:
    // A second start asked this copy to come forward.
    void bringForward();

protected:
    // Esc presses OK, as Enter does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* InfoPanel;
    QLabel* BildImage;
    QLabel* ProduktLabel;
    QLabel* VersionLabel;
    QLabel* HerstellerLabel;
    QLabel* KommentarLabel;
    QLabel* wwwLabel;
    QPushButton* OKBitBtn;

    void createPanel();
    void wwwLabelClick();
    void messageArrived(quint32 message, quint64 wParam);
};

} // namespace geburtstage
