// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where Setup puts a product and by which names Uninstall finds it again.
namespace install_layout {

// The maker's folder below the program files and in the menu of all users.
inline constexpr char makerFolder[] = "Quendrix";

// The name the uninstall entry shows: the maker's name, a blank, the product.
inline QString displayName(const QString& product) {
    return QString::fromLatin1(makerFolder) + ' ' + product;
}

// The product back from a display name: all after the maker's nine characters
// "Quendrix ", whatever they are.
inline QString productOf(const QString& displayName) {
    return displayName.mid(QString::fromLatin1(makerFolder).size() + 1);
}

// The product's folder in the menu of all users, ending in "/".
inline QString menuFolder(const QString& commonPrograms, const QString& product) {
    return commonPrograms + '/' + QString::fromLatin1(makerFolder) + '/' + product + '/';
}

} // namespace install_layout
