// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A shared library opened when a feature first needs it rather than loaded before
// every start, and kept open for the rest of the run unless unload() lets it go.
// Its functions are looked up by name; the first failure's reason is kept.
class LibraryOnDemand {
public:
    explicit LibraryOnDemand(const char* fileName);

    // Sets the function to the library's symbol of that name. False when the
    // library could not be opened or has no such symbol.
    template <typename Function> bool resolve(const char* name, Function& function) {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }
    // Why opening or a look-up failed; empty while nothing failed.
    const QString& error() const { return failure; }
    // Closes the library: every function looked up in it is gone with it.
    void unload();

private:
    void* handle;
    QString failure;

    void* symbol(const char* name);
};
