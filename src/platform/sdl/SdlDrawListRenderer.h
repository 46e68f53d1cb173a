#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/draw/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::draw {
class TextureStore;
}

namespace engine::sdl {

// Puts a draw list on an SDL renderer: uploads textures when they are new or changed,
// then submits each batch with its clip rectangle.
class SdlDrawListRenderer {
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, draw::TextureStore& textures);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    // Clears to the colour and draws the list; the caller presents.
    void Render(const draw::DrawList& list, Color clear);

    // SDL's software renderer overflows (draws garbage or crashes) on textured triangles
    // that are large on screen and in the texture at once; such triangles are cut into
    // pieces below this product of twice the screen area and the texture's longer side.
    static constexpr double kSoftwareTriangleLimit = 1.0e8;

private:
    SDL_Texture* TextureFor(int id);
    void RenderSplit(const draw::DrawList& list, const draw::DrawBatch& batch, SDL_Texture* texture, int texSize);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Renderer* _renderer;
    draw::TextureStore& _textures;
    std::vector<Uploaded> _uploaded;
    bool _reportedFailure = false;
    bool _software = false;
    std::vector<draw::DrawVertex> _splitVertices;
};

}  // namespace engine::sdl
