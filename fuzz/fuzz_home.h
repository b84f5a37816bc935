// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Shared by the fuzz targets: a private home and checks that keep the input.

// Points HOME, the XDG folders and the machine-wide root at a fresh folder (in
// memory where /dev/shm exists), once per process, and returns it.
QString fuzzHome();

// Replaces the file below the fuzz home with the bytes; returns its path.
QString writeFuzzFile(const QString& name, const QByteArray& bytes);

// Ends the run with the message when the condition fails: libFuzzer keeps the
// input as a crash.
void require(bool condition, const char* what);

// The input as bytes, and cut into pieces at NUL bytes (arguments, fields).
QByteArray fuzzBytes(const uint8_t* data, size_t size);
QList<QByteArray> fuzzPieces(const uint8_t* data, size_t size);
