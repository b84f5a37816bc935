// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step.h"

namespace privileged {

namespace {

// Turns a Step into one flat run of bytes and back. The layout carries no field tags, and encode
// writes every field whatever the action, so encode and decode must keep the same order and change
// together. Numbers take four bytes, lowest first, and texts carry their size in front. Reader
// holds the unread tail and each successful read shortens it; decode gives up at the first failed
// read, and turns raw bytes into enums only after checking their ranges.
constexpr std::uint32_t mostNames = 64;

void putNumber(std::string& out, std::uint32_t number) {
    // 0xfedcba98 goes out as 98 ba dc fe, whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((number >> shift) & 0xff);
}

void putText(std::string& out, const std::string& text) {
    putNumber(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// Reads what encode wrote, in the same order; any shortfall fails the whole read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    bool byte(std::uint8_t& into) {
        if (rest.empty())
            return false;
        into = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return true;
    }
    bool number(std::uint32_t& into) {
        if (rest.size() < 4)
            return false;
        into = 0;
        // The inner cast keeps a byte such as 0x98 from being sign-extended where char is signed,
        // which would set all the higher bits of the result.
        for (int i = 0; i < 4; ++i)
            into |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(rest[i])) << (8 * i);
        rest.remove_prefix(4);
        return true;
    }
    bool text(std::string& into) {
        std::uint32_t size = 0;
        // The size is already consumed when the text proves too short, so a reader that failed
        // must not be used again.
        if (!number(size) || rest.size() < size)
            return false;
        into.assign(rest.substr(0, size));
        rest.remove_prefix(size);
        return true;
    }
    bool atEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

// Relies on enumerators without gaps; one added at an end needs the matching bound in decode
// moved.
bool known(std::uint8_t value, std::uint8_t first, std::uint8_t last) {
    return value >= first && value <= last;
}

} // namespace

// Leaves out file, which encode does not write, so a decoded step can equal its original.
bool Step::operator==(const Step& other) const {
    return action == other.action && top == other.top && names == other.names &&
           program == other.program && bytes == other.bytes && entry == other.entry &&
           key == other.key && valueName == other.valueName && kind == other.kind &&
           number == other.number;
}

std::string encode(const Step& step) {
    std::string out;
    out += static_cast<char>(step.action);
    out += static_cast<char>(step.top);
    putNumber(out, static_cast<std::uint32_t>(step.names.size()));
    for (const std::string& name : step.names)
        putText(out, name);
    out += static_cast<char>(step.program ? 1 : 0);
    putText(out, step.bytes);
    out += static_cast<char>(step.entry);
    putText(out, step.key);
    putText(out, step.valueName);
    out += static_cast<char>(step.kind);
    putNumber(out, step.number);
    return out;
}

std::optional<Step> decode(std::string_view bytes) {
    if (bytes.size() > largestStep)
        return std::nullopt;
    Reader in(bytes);
    Step step;
    std::uint8_t action = 0, top = 0, program = 0, entry = 0, kind = 0;
    std::uint32_t count = 0;
    // The count is checked before the resize below, so a few bytes claiming billions of names
    // cannot force a huge allocation.
    if (!in.byte(action) || !in.byte(top) || !in.number(count) || count > mostNames)
        return std::nullopt;
    step.names.resize(count);
    for (std::string& name : step.names) {
        if (!in.text(name))
            return std::nullopt;
    }
    if (!in.byte(program) || !in.text(step.bytes) || !in.byte(entry) || !in.text(step.key) ||
        !in.text(step.valueName) || !in.byte(kind) || !in.number(step.number) || !in.atEnd())
        return std::nullopt;
    if (!known(action, 1, static_cast<std::uint8_t>(Action::NameProduct)) ||
        !known(top, 1, static_cast<std::uint8_t>(Top::SystemAutostart)) || program > 1 ||
        !known(entry, 1, static_cast<std::uint8_t>(MachineEntry::WowUninstall)) ||
        !known(kind, 1, static_cast<std::uint8_t>(ValueKind::Number)))
        return std::nullopt;
    step.action = static_cast<Action>(action);
    step.top = static_cast<Top>(top);
    step.program = program == 1;
    step.entry = static_cast<MachineEntry>(entry);
    step.kind = static_cast<ValueKind>(kind);
    return step;
}

} // namespace privileged
