// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dav/entity_tag.h"

namespace geburtstage {

// Trims the blanks around a tag and refuses it whole, with an empty result, when any byte left is
// unprintable ASCII or a blank.
QByteArray entityTag(const QByteArray& given) {
    const QByteArray tag = given.trimmed();
    for (const char c : tag) {
        // Where char is signed, a byte above 0x7f would be negative and wrongly count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return {};
    }
    return tag;
}

} // namespace geburtstage
