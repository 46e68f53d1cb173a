#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "drawing/DrawList.h"

namespace engine::draw {
class TextureStore;
}

namespace engine::web {

// Puts a draw list on the canvas's WebGL 2 context, as the desktop renderer does on SDL's:
// straight alpha blended over what is there, each batch's clip rectangle as the scissor,
// textures filtered linearly and uploaded when new or changed (by their version). The
// whole list goes up in one vertex and one index buffer; each batch is one draw call.
class WebGlRenderer {
public:
    explicit WebGlRenderer(draw::TextureStore& textures);
    ~WebGlRenderer();
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    // False when the shaders would not build (the reason went to stderr).
    bool Ready() const { return _program != 0; }
    // Clears the drawing buffer to the colour and draws the list over it.
    void Render(const draw::DrawList& list, Color clear);
    // Hands every texture of the store to the context now rather than when first drawn.
    void UploadAll();
    // The context was lost and its objects with it: nothing is left to delete.
    void Abandon();

private:
    unsigned TextureFor(int id);

    struct Uploaded {
        unsigned texture = 0;
        uint32_t version = 0;
    };
    draw::TextureStore& _textures;
    std::vector<Uploaded> _uploaded;
    unsigned _program = 0, _vertexArray = 0, _vertices = 0, _indices = 0;
    int _screenUniform = -1;
};

}  // namespace engine::web
