#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine {
class ErrorLog;
}

namespace engine::draw {

class TextureStore;

// A glyph rasterised at one pixel size, placed in an atlas page.
struct Glyph {
    int texture = -1;  // -1: nothing to draw (a space)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // The bitmap's box around the pen on the baseline, in pixels of the raster size, y up.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One TrueType font: metrics for layout and glyphs rasterised on demand into atlas pages
// kept in the texture store (white, coverage in alpha, so a colour tints them).
class Font {
public:
    explicit Font(TextureStore& textures);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Load(const std::string& path, ErrorLog* log);
    // The first of the files that reads as a font; only when none does is an error logged,
    // naming the last. A copy a distribution installs for the whole system can come first,
    // with the game's own copy behind it.
    bool LoadFirst(const std::vector<std::string>& paths, ErrorLog* log);
    bool IsLoaded() const { return _info != nullptr; }
    // The file the font was read from; empty while none is loaded.
    const std::string& Path() const { return _path; }

    // Metrics per unit of font size (the em): multiply by the size.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }  // negative: below the baseline
    float LineGap() const { return _lineGap; }
    float CapHeight() const { return _capHeight; }
    float Advance(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;

    // The pixel size glyphs are rasterised at for text shown at this many pixels per em:
    // a few steps, so nearby sizes share glyphs, rounded up so text is scaled down, not up.
    static int RasterSize(float pixelsPerEm);
    // The glyph at a raster size; nullptr when the atlas is full this frame.
    const Glyph* GetGlyph(uint32_t codepoint, int rasterSize);
    // Called once per frame before drawing: if the atlas filled up, starts it afresh.
    void BeginFrame();
    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Page {
        int texture;
        int x = 1, y = 1, shelf = 0;
    };
    int GlyphIndex(uint32_t codepoint) const;
    bool Place(int w, int h, int& page, int& x, int& y);

    TextureStore& _textures;
    std::vector<unsigned char> _data;
    std::string _path;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _unitsPerEm = 1;
    float _ascent = 0.8f, _descent = -0.2f, _lineGap = 0, _capHeight = 0.7f;
    std::vector<Page> _pages;
    std::unordered_map<uint64_t, Glyph> _glyphs;  // looked up for every letter drawn
    // Layout asks for the same few letters every frame; stb looks them up slowly.
    mutable std::unordered_map<uint32_t, int> _indexCache;
    mutable std::unordered_map<uint32_t, float> _advanceCache;
    mutable std::unordered_map<uint64_t, float> _kerningCache;
    bool _overflowed = false;
};

}  // namespace engine::draw
