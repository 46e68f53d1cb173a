#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "drawing/AxisQuad.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::draw {
struct Texture;
}

namespace engine::sdl {

// Pictures made at exactly the size and in the colour they are drawn in, for a renderer
// that copies pixels one to one far faster than it scales, tints or fills triangles. A copy
// is made once a region of a texture has been drawn at the same size and colour two frames
// running (something scaling or fading changes every frame and is left to the triangles),
// and dropped when it has not been drawn for a while.
class PreparedPictures {
public:
    // Copies are made in the pixel format of the surface they are drawn onto.
    PreparedPictures(SDL_Renderer* renderer, uint32_t targetFormat);
    ~PreparedPictures();
    PreparedPictures(const PreparedPictures&) = delete;
    PreparedPictures& operator=(const PreparedPictures&) = delete;

    // The region of the texture at the quad's pixel size, tinted by its colour (no texture
    // when there is none yet), and whether every pixel of it is opaque.
    struct Prepared {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };
    Prepared Find(int textureId, const draw::Texture& texture, const draw::AxisQuad& quad);
    // Ends a frame: forgets what was not drawn lately.
    void EndFrame();
    size_t Size() const { return _copies.size(); }

    static constexpr int kKeptFrames = 120;
    // Bounds the cost of a frame full of new pictures; the rest wait for the next frames.
    static constexpr double kMakingBudgetSeconds = 0.004;

private:
    struct Key {
        int texture;
        uint32_t version;
        float uLeft, vTop, uRight, vBottom;
        int width, height;
        uint32_t colour;  // red, green, blue, alpha from the top byte down
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Copy {
        Prepared prepared;  // no texture while only seen once
        long lastFrame = 0;
    };
    Prepared Make(const draw::Texture& texture, const Key& key);

    SDL_Renderer* _renderer;
    uint32_t _format;
    std::unordered_map<Key, Copy, KeyHash> _copies;
    long _frame = 1;
    double _makingSeconds = 0;  // spent making copies this frame
};

}  // namespace engine::sdl
