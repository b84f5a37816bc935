// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "testing/temp_home.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

struct Finished {
    int code = -1;
    QString out;
    QString err;
};

// The program with the password as the first line of its input, the data folder
// below a fresh home; the event loop runs meanwhile, for servers of the test.
class ServerCommandTest : public testing::Test {
protected:
    TempHome home;
    QString list = home.path() + "/Documents/Geburtstage/Geburtstage.ini";

    Finished run(const QStringList& options, const QByteArray& input = "geheim\n") {
        QProcess process;
        process.setWorkingDirectory(home.path());
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        process.start(GEBURTSTAGE_PROGRAM, options);
        process.write(input);
        process.closeWriteChannel();
        loop.exec();
        Finished finished;
        finished.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        finished.out = QString::fromUtf8(process.readAllStandardOutput());
        finished.err = QString::fromUtf8(process.readAllStandardError());
        return finished;
    }
    void writeList(const QByteArray& dayLines) const {
        writeTestFile(list, "Song1=\r\nSong2=\r\nCountdown=30.12.1899 00:00:00 \r\n" + dayLines);
    }
    QByteArray listBytes() const {
        QFile file(list);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
