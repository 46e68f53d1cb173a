#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/TextureStore.h"

namespace engine::draw {

// The pictures prepared when the game is built, so that a start uploads them as they are
// instead of decoding, bleeding and halving every PNG. The file is a header ("LEXIPICT",
// the format's version, the count), each picture's name, fingerprint and levels with their
// sizes and raw RGBA, and a fingerprint of all that at the end. Reading checks every field,
// so a cut, damaged or foreign file is refused with what is wrong rather than trusted.
class PicturePack {
public:
    static constexpr char kMagic[] = "LEXIPICT";
    static constexpr uint32_t kVersion = 1;
    static constexpr int kLargestSide = 8192;

    static std::string Write(const std::vector<PreparedPicture>& pictures);
    // The pictures, or none with `why` saying what is wrong.
    static std::optional<std::vector<PreparedPicture>> Read(std::string_view bytes, std::string& why);
    // A quick fingerprint of many bytes, read eight at a time (a pack holds megabytes).
    static uint64_t Fingerprint(std::string_view bytes);
};

}  // namespace engine::draw
