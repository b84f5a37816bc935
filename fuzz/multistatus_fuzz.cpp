// SPDX-FileCopyrightText: 2026 Quendrix
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A server's WebDAV answer: whatever the bytes, a multistatus is read only when it
// is one, every resource it gives has an address and a status that is one, an ETag
// that can go back in a header, and a truncated answer is never taken as a shorter
// complete one.
#include "fuzz_home.h"

#include "dav/multistatus.h"

using namespace geburtstage;

namespace {

void checkRead(const Multistatus& read, const QByteArray& body) {
    if (!read.ok) {
        require(read.resources.isEmpty(), "resources of an answer that was not read");
        return;
    }
    require(body.contains("multistatus"), "a multistatus without its element");
    for (const DavResource& resource : read.resources) {
        require(!resource.href.isEmpty(), "a resource without an address");
        require(resource.status == 0 || (resource.status >= 100 && resource.status <= 999),
                "a status that is none");
        for (const char c : resource.etag)
            require(static_cast<unsigned char>(c) > 0x20 && c != 0x7f,
                    "an ETag with a blank or a control character");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzzBytes(data, size);
    const Multistatus read = readMultistatus(body);
    checkRead(read, body);
    const Multistatus again = readMultistatus(body);
    require(again.ok == read.ok && again.resources.size() == read.resources.size(),
            "the same answer read twice differently");
    // The closing tag of the root is the last thing a complete answer has.
    const qsizetype end = body.lastIndexOf("multistatus>");
    if (read.ok && end > 0) {
        const Multistatus cut = readMultistatus(body.left(end));
        require(!cut.ok, "an answer cut before its end taken as complete");
    }
    return 0;
}
