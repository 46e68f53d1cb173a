#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class ErrorLog;
}

namespace engine::draw {

// Pixels a back end uploads. The version goes up whenever the pixels change (the glyph
// atlas grows), so a back end knows to upload again.
struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, rows top to bottom
    uint32_t version = 1;
};

// A picture as the store keeps it once decoded: its bled edges and every smaller copy,
// ready to upload (what a PicturePack holds).
struct PreparedPicture {
    std::string name;
    uint64_t sourceFingerprint = 0;  // of the PNG's bytes, to tell one made from other art
    std::vector<Texture> levels;     // full size, half, quarter, ...
};

// A picture under assets/art, decoded once, with smaller copies for drawing it small.
struct Picture {
    std::string name;
    int width = 0, height = 0;
    // Nine-slice border in picture pixels: left, bottom, right, top.
    std::array<float, 4> border{0, 0, 0, 0};
    std::vector<int> levels;  // texture ids: full size, half, quarter, ...
};

// Owns every texture a frame can use: a white one (id 0) for plain colours, the pictures
// and the glyph atlas pages.
class TextureStore {
public:
    // Pictures are read from <assetsDir>/art/<name>.png; borders from art/slices.txt.
    explicit TextureStore(std::string assetsDir);

    static constexpr int kWhite = 0;

    int Add(int width, int height, std::vector<uint8_t> rgba);
    Texture& Get(int id) { return _textures[static_cast<size_t>(id)]; }
    const Texture& Get(int id) const { return _textures[static_cast<size_t>(id)]; }
    int Count() const { return static_cast<int>(_textures.size()); }

    // The picture, or nullptr when it cannot be read; each missing name is logged once.
    const Picture* Find(const std::string& name, ErrorLog* log);
    // Decodes every picture under art/ with its bled edges and smaller copies now, so that
    // no frame pays for one the first time it shows it. Returns how many there are.
    int PrepareAll(ErrorLog* log);
    // Takes the pictures prepared at build time (PicturePack) from the file, so that they
    // need no decoding. A pack that cannot be read is refused with an error naming the file
    // and what is wrong, and the PNGs are decoded instead; a picture whose PNG beside it
    // differs from the one it was made from is left to be decoded too, with a warning.
    // Returns how many pictures it took, or -1 when the pack was refused.
    int UsePrepared(const std::string& packPath, ErrorLog* log);
    // Reads art/<name>.png and makes its bled edges and smaller copies, as a pack holds them.
    static std::optional<PreparedPicture> Decode(const std::string& assetsDir, const std::string& name);
    // The names of the pictures under art/, in name order.
    static std::vector<std::string> ArtNames(const std::string& assetsDir);
    // The smallest copy that still has at least one texel per screen pixel.
    static int LevelFor(const Picture& picture, float screenPixelsPerPicturePixel);

    const std::string& AssetsDir() const { return _assetsDir; }

private:
    bool Load(const std::string& name, Picture& out);
    void Install(PreparedPicture&& prepared, Picture& out);
    bool MatchesItsPng(const PreparedPicture& prepared, ErrorLog* log) const;
    void ReadSlices();

    std::string _assetsDir;
    std::vector<Texture> _textures;
    std::unordered_map<std::string, Picture> _pictures;  // looked up for every image drawn
    std::set<std::string> _missing;
    std::map<std::string, std::array<float, 4>> _slices;
};

// Gives fully transparent pixels the colour of their visible neighbours, so filtering
// at the edge of a shape does not pull in a dark fringe.
void BleedEdges(int width, int height, std::vector<uint8_t>& rgba);
// Half the size, averaging 2x2 blocks (weighted by alpha).
Texture HalfSize(const Texture& source);

}  // namespace engine::draw
