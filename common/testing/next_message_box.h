// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QTimer>

// Accepts the next modal message box as soon as it shows, noting what it showed:
// for tests of the real boxes, whose exec() would otherwise wait for a user.
class NextMessageBox {
public:
    NextMessageBox() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            parent = box->parentWidget();
            frame = box->frameGeometry();
            text = box->text();
            box->accept();
        });
        poll.start(10);
    }

    QString text;
    QPointer<QWidget> parent;
    QRect frame;

private:
    QTimer poll;
};
