#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The contents of a gzip file (one member, as gzip writes them), or none when the data is
// not gzip, is cut short, or fails its length or CRC-32 check. Contents larger than
// kLargestContents are refused rather than allocated.
class Gunzip {
public:
    static constexpr size_t kLargestContents = size_t{64} << 20;

    static bool LooksLikeGzip(std::string_view data);
    static std::optional<std::string> Contents(std::string_view data);
    static uint32_t Crc32(std::string_view data);

private:
    // Where the compressed blocks begin, past the header and its optional fields.
    static std::optional<size_t> HeaderLength(std::string_view data);
};

}  // namespace engine
