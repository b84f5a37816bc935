// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets the locale the install language follows for the test's length.
class Language {
public:
    explicit Language(const char* locale) : saved(qgetenv("LC_ALL")) { qputenv("LC_ALL", locale); }
    ~Language() { qputenv("LC_ALL", saved); }

private:
    QByteArray saved;
};
