/*
 * Turns a TrueType file into em-based metrics and glyph bitmaps through stb_truetype. Until a Load
 * succeeds, Advance and Kerning give 0 and GetGlyph gives null. GetGlyph rasterises a glyph the
 * first time it is wanted at a size, has Place find room on a page, and caches the result. When
 * there is no room it only sets a flag; BeginFrame does the wiping, so glyphs handed out earlier
 * in the frame keep their texels.
 */
#include "drawing/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/Services.h"
#include "drawing/TextureStore.h"

namespace engine::draw {

namespace {
// A page takes 1024 * 1024 * 4 bytes, 4 MiB, so four pages hold the atlas to 16 MiB.
constexpr int kPageSize = 1024;
constexpr int kMaxPages = 4;
constexpr int kMaxRaster = 256;
}  // namespace

Font::Font(TextureStore& textures) : _textures(textures) {}
// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares that type.
Font::~Font() = default;

bool Font::Load(const std::string& path, ErrorLog* log) {
    std::ifstream in(path, std::ios::binary);
    // stb keeps a pointer into these bytes rather than a copy, so they must stay unchanged for as
    // long as _info is used. A file that cannot be opened leaves them empty.
    _data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto info = std::make_unique<stbtt_fontinfo>();
    // stb reads the tables wherever the file says they are: a file too short for a font's
    // header, or not a font at all, is refused before it looks.
    const int offset = _data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(_data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), _data.data(), offset)) {
        _data.clear();
        if (log) log->Error("Cannot read the font " + path + "; text will not be drawn");
        return false;
    }
    _info = std::move(info);
    _path = path;

    // At one pixel per em the scale is 1 / units per em, so with 1000 units an ascent of 800
    // becomes 0.8.
    float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &gap);
    _ascent = ascent * scale;
    _descent = descent * scale;
    _lineGap = gap * scale;
    int x0, y0, x1, y1;
    // The top of a flat capital stands for the cap height; a font without an H keeps the default.
    if (stbtt_GetCodepointBox(_info.get(), 'H', &x0, &y0, &x1, &y1)) _capHeight = y1 * scale;
    _unitsPerEm = 1.0f / scale;
    return true;
}

bool Font::LoadFirst(const std::vector<std::string>& paths, ErrorLog* log) {
    for (size_t i = 0; i < paths.size(); ++i)
        if (Load(paths[i], i + 1 == paths.size() ? log : nullptr)) return true;
    return false;
}

// Needs a loaded font. stb gives index 0, the missing-glyph shape, for a character the font lacks,
// and that is cached too.
int Font::GlyphIndex(uint32_t codepoint) const {
    if (auto it = _indexCache.find(codepoint); it != _indexCache.end()) return it->second;
    int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codepoint));
    _indexCache[codepoint] = index;
    return index;
}

float Font::Advance(uint32_t codepoint) const {
    if (!_info) return 0;
    if (auto it = _advanceCache.find(codepoint); it != _advanceCache.end()) return it->second;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), GlyphIndex(codepoint), &advance, &bearing);
    return _advanceCache[codepoint] = advance / _unitsPerEm;
}

float Font::Kerning(uint32_t left, uint32_t right) const {
    if (!_info) return 0;
    // The left character takes the high 32 bits, so "AV" and "VA" are kept apart.
    uint64_t key = (uint64_t(left) << 32) | right;
    if (auto it = _kerningCache.find(key); it != _kerningCache.end()) return it->second;
    return _kerningCache[key] = stbtt_GetGlyphKernAdvance(_info.get(), GlyphIndex(left), GlyphIndex(right)) / _unitsPerEm;
}

int Font::RasterSize(float pixelsPerEm) {
    // Written as a negation so that NaN ends here along with zero and negative sizes.
    if (!(pixelsPerEm > 0)) return 1;
    if (pixelsPerEm <= 20) return static_cast<int>(std::ceil(pixelsPerEm));
    // Each step is 8% up, rounded up: 20, 22, 24, 26, 29 and so on, so 23 gives 24. Anything above
    // 256 gets 256.
    int size = 20;
    while (size < pixelsPerEm && size < kMaxRaster) size = std::min(kMaxRaster, static_cast<int>(std::ceil(size * 1.08f)));
    return size;
}

// Glyph pointers from GetGlyph go stale here when the atlas had overflowed. The cache and the
// texels must be cleared together, or cached coordinates would point at other glyphs.
void Font::BeginFrame() {
    if (!_overflowed) return;
    _overflowed = false;
    _glyphs.clear();
    for (Page& p : _pages) {
        Texture& t = _textures.Get(p.texture);
        std::fill(t.rgba.begin(), t.rgba.end(), 0);
        // Clear texels stay white, so filtering at a glyph's edge blends alpha without darkening
        // the colour.
        for (size_t i = 0; i < t.rgba.size(); i += 4) t.rgba[i] = t.rgba[i + 1] = t.rgba[i + 2] = 255;
        ++t.version;
        p.x = p.y = 1;
        p.shelf = 0;
    }
}

// Packs boxes left to right on shelves as tall as their tallest box, with a texel between them. At
// x = 1000 a box 30 wide would need 1031 texels, so it starts a new shelf at x = 1. The second
// attempt is for the page added by the first.
bool Font::Place(int w, int h, int& page, int& x, int& y) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!_pages.empty()) {
            Page& p = _pages.back();
            if (p.x + w + 1 > kPageSize) {
                p.x = 1;
                p.y += p.shelf + 1;
                p.shelf = 0;
            }
            if (p.y + h + 1 <= kPageSize) {
                page = static_cast<int>(_pages.size()) - 1;
                x = p.x;
                y = p.y;
                p.x += w + 1;
                p.shelf = std::max(p.shelf, h);
                return true;
            }
        }
        if (static_cast<int>(_pages.size()) >= kMaxPages) break;
        std::vector<uint8_t> rgba(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
        _pages.push_back({_textures.Add(kPageSize, kPageSize, std::move(rgba))});
    }
    return false;
}

const Glyph* Font::GetGlyph(uint32_t codepoint, int rasterSize) {
    if (!_info) return nullptr;
    rasterSize = std::clamp(rasterSize, 1, kMaxRaster);
    // The clamp above keeps the size within the low 16 bits, so it cannot run into the codepoint.
    uint64_t key = (uint64_t(codepoint) << 16) | uint64_t(rasterSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return &it->second;

    int index = GlyphIndex(codepoint);
    float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), static_cast<float>(rasterSize));
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(_info.get(), index, scale, scale, &x0, &y0, &x1, &y1);
    Glyph g;
    int w = x1 - x0, h = y1 - y0;
    // An empty box, such as a space, skips the atlas but is still cached, with texture -1.
    if (w > 0 && h > 0) {
        // One clear texel around each glyph, inside its quad, so filtering stays clean.
        int page, px, py;
        if (!Place(w + 2, h + 2, page, px, py)) {
            // Nothing is cached on failure, so the glyph is tried again when next asked for.
            _overflowed = true;
            return nullptr;
        }
        Texture& t = _textures.Get(_pages[page].texture);
        std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
        stbtt_MakeGlyphBitmap(_info.get(), coverage.data(), w, h, w, scale, scale, index);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                t.rgba[((static_cast<size_t>(py + 1 + row) * t.width) + px + 1 + col) * 4 + 3] = coverage[row * w + col];
        ++t.version;
        g.texture = _pages[page].texture;
        g.u0 = px / float(t.width);
        g.v0 = py / float(t.height);
        g.u1 = (px + w + 2) / float(t.width);
        g.v1 = (py + h + 2) / float(t.height);
        // stb's box is y down from the baseline; ours is y up, padded by the clear texel.
        g.x0 = float(x0 - 1);
        g.x1 = float(x1 + 1);
        // With stb's y0 = -20 and y1 = 5, the box runs from -6 to 21.
        g.y0 = float(-y1 - 1);
        g.y1 = float(-y0 + 1);
    }
    // unordered_map does not move its elements when it grows, so the pointer holds until the map
    // is cleared.
    return &_glyphs.emplace(key, g).first->second;
}

}  // namespace engine::draw
