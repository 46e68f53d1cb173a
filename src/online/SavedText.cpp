/*
 * Packs a text into integers and back, lowest byte first. The length under the main key decides
 * how many parts Read and Remove visit, so it has to match the parts stored beside it.
 */
#include "online/SavedText.h"

#include "engine/Services.h"

namespace {
constexpr size_t kBytesPerInteger = 7;  // stays clear of the sign bit

std::string PartKey(const std::string& key, size_t n) { return key + "." + std::to_string(n); }
// Rounds up: 7 bytes take one part, 8 take two, and an empty text takes none, leaving just its
// length.
size_t Parts(size_t bytes) { return (bytes + kBytesPerInteger - 1) / kBytesPerInteger; }
}  // namespace

void SavedText::Write(engine::SavedIntegers& saved, const std::string& key, const std::string& text) {
    // Must come before the new length is set, because the old length tells which parts to remove;
    // a shorter text would otherwise leave stray parts.
    Remove(saved, key);
    for (size_t n = 0; n < Parts(text.size()); ++n) {
        int64_t part = 0;
        // "AB" becomes 0x41 + (0x42 << 8) = 16961. The cast to unsigned char stops bytes above 127
        // from spreading sign bits over the others.
        for (size_t i = 0; i < kBytesPerInteger && n * kBytesPerInteger + i < text.size(); ++i)
            part |= static_cast<int64_t>(static_cast<unsigned char>(text[n * kBytesPerInteger + i])) << (8 * i);
        saved.Set(PartKey(key, n), part);
    }
    saved.Set(key, static_cast<int64_t>(text.size()));
}

std::optional<std::string> SavedText::Read(engine::SavedIntegers& saved, const std::string& key) {
    if (!saved.Has(key)) return std::nullopt;
    const int64_t length = saved.Get(key, -1);
    // Rejects a damaged length before it is used to reserve memory.
    if (length < 0 || static_cast<uint64_t>(length) > kMostBytes) return std::nullopt;
    std::string text;
    text.reserve(static_cast<size_t>(length));
    for (size_t n = 0; n < Parts(static_cast<size_t>(length)); ++n) {
        if (!saved.Has(PartKey(key, n))) return std::nullopt;
        const int64_t part = saved.Get(PartKey(key, n), 0);
        for (size_t i = 0; i < kBytesPerInteger && text.size() < static_cast<size_t>(length); ++i)
            text += static_cast<char>((part >> (8 * i)) & 0xFF);
    }
    return text;
}

void SavedText::Remove(engine::SavedIntegers& saved, const std::string& key) {
    const int64_t length = saved.Get(key, 0);
    if (length > 0 && static_cast<uint64_t>(length) <= kMostBytes)
        for (size_t n = 0; n < Parts(static_cast<size_t>(length)); ++n) saved.Remove(PartKey(key, n));
    saved.Remove(key);
}
