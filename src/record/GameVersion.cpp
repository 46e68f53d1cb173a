/*
 * Packs a dotted version into one integer that sorts like the version itself, and unpacks it into
 * text again; text that does not parse becomes -1, which unpacks as "unknown".
 */
#include "record/GameVersion.h"

#include <charconv>

#ifndef LEXIDECK_VERSION
#define LEXIDECK_VERSION "0"
#endif

const std::string& GameVersion::Current() {
    static const std::string version = LEXIDECK_VERSION;
    return version;
}

// "1.2.3" becomes 1002003. Missing parts count as zero, so "0.1" gives 0, then 1, then 1000 after
// padding, while a fourth number leaves text over and gives -1.
int64_t GameVersion::Packed(const std::string& version) {
    int64_t packed = 0;
    int parts = 0;
    const char* at = version.data();
    const char* end = version.data() + version.size();
    while (at < end && parts < 3) {
        int n = 0;
        auto [next, ec] = std::from_chars(at, end, n);
        if (ec != std::errc() || n < 0 || n >= 1000) return -1;
        packed = packed * 1000 + n;
        ++parts;
        at = next;
        if (at < end && *at++ != '.') return -1;
    }
    if (at != end || parts == 0) return -1;
    for (; parts < 3; ++parts) packed *= 1000;
    return packed;
}

std::string GameVersion::Unpacked(int64_t packed) {
    if (packed < 0 || packed >= 1000000000) return "unknown";
    const int64_t major = packed / 1000000, minor = packed / 1000 % 1000, patch = packed % 1000;
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::to_string(n).
    std::string s = std::to_string(major);
    s.append(".").append(std::to_string(minor));
    if (patch != 0) s.append(".").append(std::to_string(patch));
    return s;
}
