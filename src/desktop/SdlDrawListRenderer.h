#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "drawing/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::draw {
class TextureStore;
}

namespace engine::sdl {

class PreparedPictures;

// Puts a draw list on an SDL renderer: uploads textures when they are new or changed,
// then submits each batch with its clip rectangle. On SDL's software renderer, whose
// triangle filling is slow, upright quads are drawn as filled boxes or as one-to-one
// copies of pictures made at the size they are drawn at; only what is turned or shaped
// otherwise goes through triangles.
class SdlDrawListRenderer {
public:
    // The target format is that of the surface drawn onto (the window's or a picture's);
    // the software renderer's copies are made in it, so they blit without conversion.
    SdlDrawListRenderer(SDL_Renderer* renderer, draw::TextureStore& textures, uint32_t targetFormat = 0);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    // Clears to the colour and draws the list; the caller presents. With a region, only its
    // pixels are cleared and drawn, the rest of the target kept as it was.
    void Render(const draw::DrawList& list, Color clear, const draw::ClipRect* region = nullptr);
    // Whether a texture is new or changed since it was last handed to the renderer: what is
    // on screen drawn from it would then differ too, wherever the lists agree.
    bool TexturesChanged() const;

    // Hands every texture of the store to the renderer now rather than when first drawn.
    void UploadAll();

    // Everything as triangles, also on the software renderer (to measure against).
    void SetTrianglesOnly(bool on) { _trianglesOnly = on; }
    // How the software renderer drew the last frame.
    struct SoftwareCounts {
        int copies = 0, boxes = 0, triangles = 0;
    };
    const SoftwareCounts& LastCounts() const { return _counts; }

    // SDL's software renderer overflows (draws garbage or crashes) on textured triangles
    // that are large on screen and in the texture at once; such triangles are cut into
    // pieces below this product of twice the screen area and the texture's longer side.
    static constexpr double kSoftwareTriangleLimit = 1.0e8;

private:
    SDL_Texture* TextureFor(int id);
    void RenderSplit(const draw::DrawList& list, const draw::DrawBatch& batch, SDL_Texture* texture, int texSize);
    void RenderSoftware(const draw::DrawList& list, const draw::DrawBatch& batch, SDL_Texture* texture);
    void SplitInto(const draw::DrawList& list, uint32_t index, int texSize);
    void FlushTriangles(SDL_Texture* texture);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Renderer* _renderer;
    draw::TextureStore& _textures;
    std::vector<Uploaded> _uploaded;
    bool _reportedFailure = false;
    bool _software = false;
    bool _trianglesOnly = false;
    SoftwareCounts _counts;
    std::vector<draw::DrawVertex> _splitVertices;
    std::vector<int> _regionIndices;
    std::unique_ptr<PreparedPictures> _prepared;
};

}  // namespace engine::sdl
