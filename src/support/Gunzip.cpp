#include "support/Gunzip.h"

#include <stb/stb_image.h>

#include <array>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// The header's flag bits (RFC 1952).
constexpr uint8_t kHeaderCrc = 0x02;
constexpr uint8_t kExtra = 0x04;
constexpr uint8_t kName = 0x08;
constexpr uint8_t kComment = 0x10;
constexpr uint8_t kReserved = 0xe0;
constexpr size_t kFixedHeader = 10;
constexpr size_t kTrailer = 8;  // CRC-32 and length of the contents, little-endian

uint8_t Byte(std::string_view data, size_t at) { return static_cast<uint8_t>(data[at]); }

// The header's and trailer's numbers: `bytes` of them at `at`, lowest first.
uint32_t LittleEndian(std::string_view data, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value |= uint32_t{Byte(data, at + i)} << (8 * i);
    return value;
}

// Past a zero-terminated field that starts at `at`, or none when it has no end.
std::optional<size_t> PastZeroTerminated(std::string_view data, size_t at) {
    const size_t end = data.find('\0', at);
    if (end == std::string_view::npos) return std::nullopt;
    return end + 1;
}

}  // namespace

bool Gunzip::LooksLikeGzip(std::string_view data) {
    return data.size() >= 2 && Byte(data, 0) == 0x1f && Byte(data, 1) == 0x8b;
}

uint32_t Gunzip::Crc32(std::string_view data) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xffffffffu;
    for (char c : data) crc = table[(crc ^ static_cast<uint8_t>(c)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::optional<size_t> Gunzip::HeaderLength(std::string_view data) {
    if (data.size() < kFixedHeader + kTrailer || !LooksLikeGzip(data) || Byte(data, 2) != 8) return std::nullopt;
    const uint8_t flags = Byte(data, 3);
    if (flags & kReserved) return std::nullopt;
    size_t at = kFixedHeader;
    if (flags & kExtra) {
        if (at + 2 > data.size()) return std::nullopt;
        at += 2 + LittleEndian(data, at, 2);
    }
    for (uint8_t field : {kName, kComment}) {
        if (!(flags & field)) continue;
        auto past = PastZeroTerminated(data, at);
        if (!past) return std::nullopt;
        at = *past;
    }
    if (flags & kHeaderCrc) at += 2;
    if (at + kTrailer > data.size()) return std::nullopt;
    return at;
}

std::optional<std::string> Gunzip::Contents(std::string_view data) {
    const auto start = HeaderLength(data);
    if (!start) return std::nullopt;
    const size_t trailer = data.size() - kTrailer;
    const uint32_t expectedCrc = LittleEndian(data, trailer, 4);
    const size_t expectedSize = LittleEndian(data, trailer + 4, 4);
    // The decoder reads a few bytes ahead of the bits it uses, and fails a block it cannot
    // read ahead of: the trailer behind the blocks is handed over with them for that.
    const size_t compressed = data.size() - *start;
    if (expectedSize > kLargestContents || compressed > size_t(std::numeric_limits<int>::max())) return std::nullopt;
    // The trailer states the size, so the contents are decoded into exactly that much room:
    // a file that claims less than it holds fails instead of growing without bound.
    std::string contents(expectedSize, '\0');
    const int decoded = stbi_zlib_decode_noheader_buffer(contents.data(), static_cast<int>(expectedSize),
                                                         data.data() + *start, static_cast<int>(compressed));
    if (decoded < 0 || size_t(decoded) != expectedSize || Crc32(contents) != expectedCrc) return std::nullopt;
    return contents;
}

}  // namespace engine
