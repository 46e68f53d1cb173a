/*
 * Turns prepared pictures into one string of bytes and back. Write appends the fields in a fixed
 * order and ends with a fingerprint of everything before it. Read checks the header and that
 * fingerprint first, then hands one Reader through ReadPicture and ReadLevel, each going on where
 * the last stopped. The order of fields must stay the same on both sides, and the first field that
 * fails ends the reading with its reason in `why`.
 */
#include "drawing/PicturePack.h"

#include <algorithm>
#include <cstring>

namespace engine::draw {

namespace {

// Lowest byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 255));
}
void PutU64(std::string& out, uint64_t v) {
    PutU32(out, static_cast<uint32_t>(v));
    PutU32(out, static_cast<uint32_t>(v >> 32));
}

// Reads the fields in order, each checked against what is left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}
    bool Take(size_t n, std::string_view& out) {
        // _at never passes the end, so the subtraction cannot wrap, while _at + n could for a huge
        // n. A refused Take consumes nothing.
        if (_bytes.size() - _at < n) return false;
        out = _bytes.substr(_at, n);
        _at += n;
        return true;
    }
    bool U32(uint32_t& v) {
        std::string_view b;
        if (!Take(4, b)) return false;
        v = 0;
        // Starts at the last byte, which ends up highest. Without the unsigned cast a byte above
        // 127 could be sign-extended and spoil the bits above it.
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[static_cast<size_t>(i)]);
        return true;
    }
    bool U64(uint64_t& v) {
        uint32_t low = 0, high = 0;
        if (!U32(low) || !U32(high)) return false;
        v = uint64_t{high} << 32 | low;
        return true;
    }
    size_t Left() const { return _bytes.size() - _at; }

private:
    std::string_view _bytes;
    size_t _at = 0;
};

bool ReadLevel(Reader& in, const Texture* larger, Texture& level, std::string& why) {
    uint32_t w = 0, h = 0;
    if (!in.U32(w) || !in.U32(h)) return why = "cut short in a level's size", false;
    if (w == 0 || h == 0 || w > PicturePack::kLargestSide || h > PicturePack::kLargestSide)
        return why = "a level of " + std::to_string(w) + "x" + std::to_string(h) + " pixels", false;
    // Halves round down and stop at 1, so 5x3 must be followed by 2x1 and then 1x1.
    if (larger && (w != std::max(1u, uint32_t(larger->width) / 2) || h != std::max(1u, uint32_t(larger->height) / 2)))
        return why = "a smaller copy that is not half the one before", false;
    std::string_view pixels;
    // The limit on the sides keeps this product small: 8192 x 8192 x 4 is 268435456, which fits
    // even a 32-bit size_t.
    if (!in.Take(size_t{w} * h * 4, pixels)) return why = "cut short in a level's pixels", false;
    level.width = static_cast<int>(w);
    level.height = static_cast<int>(h);
    // Copied in one go: a resize first would fill the megabytes with zeros a byte at a time
    // in the browser's build, before the copy writes them again.
    const auto* first = reinterpret_cast<const uint8_t*>(pixels.data());
    level.rgba.assign(first, first + pixels.size());
    return true;
}

bool ReadPicture(Reader& in, PreparedPicture& picture, std::string& why) {
    uint32_t nameLength = 0, levels = 0;
    std::string_view name;
    if (!in.U32(nameLength) || nameLength == 0 || nameLength > 256 || !in.Take(nameLength, name))
        return why = "a picture's name is cut short or out of bounds", false;
    picture.name = std::string(name);
    if (!in.U64(picture.sourceFingerprint) || !in.U32(levels)) return why = "cut short after " + picture.name, false;
    if (levels == 0 || levels > 16) return why = picture.name + " has " + std::to_string(levels) + " levels", false;
    // Sized before the loop, because ReadLevel gets a pointer to the level before; growing the
    // vector on the way could move it.
    picture.levels.resize(levels);
    for (uint32_t i = 0; i < levels; ++i) {
        if (!ReadLevel(in, i ? &picture.levels[i - 1] : nullptr, picture.levels[i], why)) {
            why = picture.name + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

uint64_t PicturePack::Fingerprint(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        // Copied rather than cast, as the bytes may start at any address. Ten bytes make one step
        // of eight here and two single ones below.
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * 0x100000001B3ull;
        // Multiplying carries differences only towards the high bits; this brings them down again
        // for the next step.
        hash ^= hash >> 29;
    }
    for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
    return hash;
}

std::string PicturePack::Write(const std::vector<PreparedPicture>& pictures) {
    // sizeof counts the closing zero of the literal, which is not part of the file.
    std::string out(kMagic, sizeof kMagic - 1);
    PutU32(out, kVersion);
    PutU32(out, static_cast<uint32_t>(pictures.size()));
    for (const PreparedPicture& p : pictures) {
        PutU32(out, static_cast<uint32_t>(p.name.size()));
        out += p.name;
        PutU64(out, p.sourceFingerprint);
        PutU32(out, static_cast<uint32_t>(p.levels.size()));
        for (const Texture& level : p.levels) {
            PutU32(out, static_cast<uint32_t>(level.width));
            PutU32(out, static_cast<uint32_t>(level.height));
            out.append(reinterpret_cast<const char*>(level.rgba.data()), level.rgba.size());
        }
    }
    // The fingerprint is worked out before PutU64 appends to the string, so it covers all but its
    // own eight bytes, as Read expects.
    PutU64(out, Fingerprint(out));
    return out;
}

std::optional<std::vector<PreparedPicture>> PicturePack::Read(std::string_view bytes, std::string& why) {
    const size_t magic = sizeof kMagic - 1;
    // The 16 are the version, the count and the fingerprint (4 + 4 + 8), so the reads of those
    // three below cannot fail and go unchecked.
    if (bytes.size() < magic + 16 || bytes.substr(0, magic) != std::string_view(kMagic, magic))
        return why = "not a pack of prepared pictures", std::nullopt;
    Reader tail(bytes.substr(bytes.size() - 8));
    uint64_t stored = 0;
    tail.U64(stored);
    const std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader in(body.substr(magic));
    uint32_t version = 0, count = 0;
    in.U32(version);
    in.U32(count);
    // Tested before the fingerprint, so a pack of another format is reported as that even if its
    // fingerprint differs too.
    if (version != kVersion)
        return why = "made in format " + std::to_string(version) + ", this game reads " + std::to_string(kVersion),
               std::nullopt;
    if (Fingerprint(body) != stored) return why = "damaged (its fingerprint does not match its contents)", std::nullopt;
    // A count such as 5000 leaves the vector empty, and the mismatch below refuses it before any
    // room is taken. A count of 0 passes and gives an empty list.
    std::vector<PreparedPicture> pictures(count > 4096 ? 0 : count);
    if (pictures.size() != count) return why = "holds " + std::to_string(count) + " pictures", std::nullopt;
    for (PreparedPicture& p : pictures)
        if (!ReadPicture(in, p, why)) return std::nullopt;
    if (in.Left() != 0) return why = std::to_string(in.Left()) + " bytes past the last picture", std::nullopt;
    return pictures;
}

}  // namespace engine::draw
