/*
 * Keeps pictures as textures addressed by integer ids, each picture holding a list of ids from
 * full size down to small copies. A picture comes either from its PNG, through Find, Load and
 * Decode, or from a pack, through UsePrepared; both paths end in Install, which adds the levels
 * and attaches the slice border. Borders are therefore read in the constructor, before any
 * picture. UsePrepared leaves already loaded pictures alone, so it saves decoding only when called
 * before they are first looked up.
 */
#include "drawing/TextureStore.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <stb/stb_image.h>

#include "drawing/PicturePack.h"
#include "engine/Services.h"

namespace engine::draw {

TextureStore::TextureStore(std::string assetsDir) : _assetsDir(std::move(assetsDir)) {
    // A few texels rather than one, so filtering never reaches past the white.
    Add(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255));
    ReadSlices();
}

// The id is the new texture's position at the end of the list, so ids follow the order of the
// calls.
int TextureStore::Add(int width, int height, std::vector<uint8_t> rgba) {
    Texture t;
    t.width = width;
    t.height = height;
    t.rgba = std::move(rgba);
    _textures.push_back(std::move(t));
    return Count() - 1;
}

// Each line holds a name and four numbers. Lines with fewer are skipped, a repeated name takes its
// last values, and an absent file simply leaves pictures without borders.
void TextureStore::ReadSlices() {
    std::ifstream in(_assetsDir + "/art/slices.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        std::array<float, 4> b{};
        if (fields >> name >> b[0] >> b[1] >> b[2] >> b[3]) _slices[name] = b;
    }
}

namespace {
// Picture names are plain file names, perhaps in sub-folders; nothing that climbs out of art/.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    // This also refuses harmless names with two dots in a row, such as "a..b".
    return name.find("..") == std::string::npos;
}
}  // namespace

// Loads on first use. Failures are remembered too, so a missing picture is read and logged once
// rather than on each call. Loaded pictures are checked first, so a name noted as missing can
// still be supplied later by UsePrepared.
const Picture* TextureStore::Find(const std::string& name, ErrorLog* log) {
    if (auto it = _pictures.find(name); it != _pictures.end()) return &it->second;
    if (_missing.count(name)) return nullptr;
    Picture p;
    if (!IsPlainName(name) || !Load(name, p)) {
        _missing.insert(name);
        if (log) log->Error("Missing picture \"" + name + "\": cannot read art/" + name + ".png");
        return nullptr;
    }
    return &_pictures.emplace(name, std::move(p)).first->second;
}

std::vector<std::string> TextureStore::ArtNames(const std::string& assetsDir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, an art folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsDir + "/art", ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        // The name is the path below art/ without its extension, with forward slashes on every
        // platform: art/cards/ace.png becomes "cards/ace", the form Find expects.
        std::string name = std::filesystem::relative(entry.path(), assetsDir + "/art", ec).replace_extension().generic_string();
        if (!ec) names.push_back(std::move(name));
    }
    // In name order, so texture ids do not depend on the folder's listing order.
    std::sort(names.begin(), names.end());
    return names;
}

int TextureStore::PrepareAll(ErrorLog* log) {
    int count = 0;
    // A picture that fails is logged by Find and left out of the count; the rest still load.
    for (const std::string& name : ArtNames(_assetsDir)) count += Find(name, log) ? 1 : 0;
    return count;
}

namespace {
// In one read: a stream's buffer copied a byte at a time costs seconds for a pack's
// megabytes in the browser's build.
std::optional<std::string> ReadWhole(const std::string& path) {
    // The deleter closes the file on each of the early returns below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    // A short read counts as failure, so callers never see a partly filled buffer.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}
}  // namespace

// Works from its arguments alone and adds nothing to the store; Install does that.
std::optional<PreparedPicture> TextureStore::Decode(const std::string& assetsDir, const std::string& name) {
    auto png = ReadWhole(assetsDir + "/art/" + name + ".png");
    // The size limit keeps the cast to int below from overflowing.
    if (!png || png->size() > size_t{1} << 30) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png->data()),
                                                static_cast<int>(png->size()), &w, &h, &channels, 4);
    if (!data) return std::nullopt;
    PreparedPicture out;
    out.name = name;
    // Taken from the PNG's bytes, not its pixels, because MatchesItsPng compares it with the file
    // as read from disk.
    out.sourceFingerprint = PicturePack::Fingerprint(*png);
    Texture full;
    full.width = w;
    full.height = h;
    full.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    // Bleeding comes before the halving, so the smaller copies inherit the filled-in edge colours.
    BleedEdges(w, h, full.rgba);
    // A 100 by 64 picture gets copies of 50 by 32 and 25 by 16; the halving stops once either side
    // is below 32.
    out.levels.push_back(std::move(full));
    // Smaller copies down to about 16 pixels, so a picture drawn small stays smooth
    // even where the back end samples the nearest texel.
    while (out.levels.back().width >= 32 && out.levels.back().height >= 32)
        out.levels.push_back(HalfSize(out.levels.back()));
    return out;
}

bool TextureStore::Load(const std::string& name, Picture& out) {
    auto prepared = Decode(_assetsDir, name);
    if (!prepared) return false;
    Install(std::move(*prepared), out);
    return true;
}

// Needs at least one level, the full size first: that one gives the picture its width and height,
// and LevelFor counts on each next id being half as large. The pixels are moved out of prepared.
void TextureStore::Install(PreparedPicture&& prepared, Picture& out) {
    out.name = prepared.name;
    out.width = prepared.levels.front().width;
    out.height = prepared.levels.front().height;
    if (auto it = _slices.find(prepared.name); it != _slices.end()) out.border = it->second;
    for (Texture& level : prepared.levels) out.levels.push_back(Add(level.width, level.height, std::move(level.rgba)));
}

bool TextureStore::MatchesItsPng(const PreparedPicture& prepared, ErrorLog* log) const {
    // Where the PNGs ship beside the pack (the desktop), an edited one wins over its old copy.
    auto png = ReadWhole(_assetsDir + "/art/" + prepared.name + ".png");
    // A PNG that is absent or unreadable counts as a match, since there is nothing to prefer over
    // the prepared copy.
    if (!png || PicturePack::Fingerprint(*png) == prepared.sourceFingerprint) return true;
    if (log) log->Warning("art/" + prepared.name + ".png differs from the one its prepared copy was made from; decoding it");
    return false;
}

// Returns how many pictures were taken, or -1 when the whole pack is refused. An entry skipped
// here is not an error: Find can still decode its PNG.
int TextureStore::UsePrepared(const std::string& packPath, ErrorLog* log) {
    std::string why = "cannot be read";
    auto bytes = ReadWhole(packPath);
    auto pictures = bytes ? PicturePack::Read(*bytes, why) : std::nullopt;
    if (!pictures) {
        if (log) log->Error("The prepared pictures " + packPath + " are refused: " + why + "; decoding the PNGs instead");
        return -1;
    }
    int taken = 0;
    for (PreparedPicture& prepared : *pictures) {
        if (!IsPlainName(prepared.name) || _pictures.count(prepared.name) || !MatchesItsPng(prepared, log)) continue;
        Picture p;
        // Copied before prepared is handed over, as Install is free to empty it.
        std::string name = prepared.name;
        Install(std::move(prepared), p);
        _pictures.emplace(std::move(name), std::move(p));
        ++taken;
    }
    return taken;
}

// Moves to the next half-size copy while the current one would still be drawn at half its size or
// less. A scale of 0.2 becomes 0.4, then 0.8, giving level 2 if the picture has that many;
// otherwise the smallest is used.
int TextureStore::LevelFor(const Picture& picture, float screenPixelsPerPicturePixel) {
    size_t level = 0;
    float scale = screenPixelsPerPicturePixel;
    while (level + 1 < picture.levels.size() && scale <= 0.5f) {
        scale *= 2;
        ++level;
    }
    return picture.levels[level];
}

// Spreads the colour of visible texels into fully clear neighbours and leaves their alpha at 0.
// Without it, filtering across an edge would mix in whatever colour the clear texels happened to
// hold.
void BleedEdges(int width, int height, std::vector<uint8_t>& rgba) {
    auto at = [&](int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; };
    std::vector<uint8_t> filled(static_cast<size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) filled[i] = rgba[i * 4 + 3] > 0;
    // A few passes are enough: filtering reaches at most a texel or two past the edge.
    for (int pass = 0; pass < 4; ++pass) {
        // Texels filled in this pass are marked only in next, so they become sources in the
        // following pass. Each pass thus grows the border by one texel whatever the scan order.
        std::vector<uint8_t> next = filled;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (filled[y * width + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height || !filled[ny * width + nx]) continue;
                        const uint8_t* p = at(nx, ny);
                        r += p[0];
                        g += p[1];
                        b += p[2];
                        ++n;
                    }
                }
                if (n == 0) continue;
                uint8_t* p = at(x, y);
                p[0] = static_cast<uint8_t>(r / n);
                p[1] = static_cast<uint8_t>(g / n);
                p[2] = static_cast<uint8_t>(b / n);
                next[y * width + x] = 1;
            }
        }
        filled.swap(next);
    }
}

Texture HalfSize(const Texture& source) {
    Texture out;
    // An odd last column or row is dropped: a width of 5 becomes 2, made from columns 0 to 3. A
    // side of 1 stays 1, and the clamping below then reads the same texel twice.
    out.width = std::max(1, source.width / 2);
    out.height = std::max(1, source.height / 2);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            float weight = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = std::min(source.width - 1, x * 2 + dx), sy = std::min(source.height - 1, y * 2 + dy);
                    const uint8_t* p = &source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4];
                    // Colour weighted by alpha, plus a little so clear texels keep their bled colour.
                    float w = p[3] / 255.0f + 1e-3f;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * w;
                    sum[3] += p[3];
                    weight += w;
                }
            }
            uint8_t* q = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
            // One opaque texel of 200 beside three clear ones of 0 gives 200.2 / 1.004, stored as
            // 199, where a plain average would darken it to 50.
            for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>(std::clamp(sum[c] / weight + 0.5f, 0.0f, 255.0f));
            // Alpha is a plain average over the four samples: one opaque texel in four gives 64.
            q[3] = static_cast<uint8_t>(sum[3] / 4 + 0.5f);
        }
    }
    return out;
}

}  // namespace engine::draw
