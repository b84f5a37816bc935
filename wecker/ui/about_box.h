// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class WindowMessageReceiver;

namespace wecker {

// The title a second start looks for.
inline const QString infoWeckerTitle = QStringLiteral("Info Wecker");

// The About window "Info Wecker". By its title a second start finds this copy,
// and the message it posts asks for the main window in front. Shown without
// being modal.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The receiver already listens under the window's title (claimOrWake).
    explicit TAboutBox(WindowMessageReceiver& receiver, QWidget* parent = nullptr);

public slots:
    void OKButtonClick();
    void wwwLabelClick();

signals:
    // A second start wants the main window in front.
    void bringForwardAsked();

private:
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* wwwLabel;
    QPushButton* OKButton;

    void messageArrived(quint32 message, quint64 wParam);
};

} // namespace wecker
