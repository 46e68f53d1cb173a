// Any bytes as a packed resource, unpacked as the game unpacks its meanings: no crash, no
// read or write out of bounds, and whatever comes out is what the trailer vouches for.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/Gunzip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto contents = engine::Gunzip::Contents(bytes);
    if (!contents) return 0;
    if (!engine::Gunzip::LooksLikeGzip(bytes) || size < 18) std::abort();
    const auto trailer = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v |= uint32_t{data[size - 8 + at + i]} << (8 * i);
        return v;
    };
    if (engine::Gunzip::Crc32(*contents) != trailer(0) || contents->size() != trailer(4)) std::abort();
    if (contents->size() > engine::Gunzip::kLargestContents) std::abort();
    return 0;
}
