// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the machine's install language, which Setup and Uninstall follow, is
// German: the store's "InstallLanguage" is the string "0407".
bool installLanguageIsGerman();
