#pragma once
#include <vector>

#include "engine/Math.h"
#include "drawing/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlDrawListRenderer;

// Keeps the frame on screen so that a new frame that differs from it in small regions
// (pulsing slots, a card in hand) redraws only those rather than every layer of the scene. With a software rasteriser behind the window's GL (a machine without a GPU
// driver, a VM) drawing is most of what an idle game costs. Pixels are the same as a whole
// redraw: the region holds every triangle that changed, where it was and where it is, and
// no triangle reaches outside its corners.
//
// Where the window's back buffer still holds the frame last presented (a rasteriser that
// copies it to the window), the regions are drawn straight onto it; elsewhere the frame is
// kept in a texture of the window's size and copied onto the window each time. SDL's own
// software renderer keeps to whole frames.
class KeptFrame {
public:
    KeptFrame(SDL_Renderer* renderer, bool software);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // Draws the list onto the window; only the regions (in the list's pixels) change from
    // the frame drawn before, unless nothing is kept yet, the size changed or a texture
    // did. The caller presents.
    void Draw(SdlDrawListRenderer& out, const draw::DrawList& list, Color clear,
              const std::vector<draw::ClipRect>& regions);
    // What is kept no longer holds the last frame (the renderer lost its targets).
    void Forget() { _valid = false; }

    enum class Way { NotChosenYet, OnScreen, InTexture, Whole };
    Way ChosenWay() const { return _way; }

private:
    Way Choose(Color clear);
    bool TextureFits(int width, int height);

    SDL_Renderer* _renderer;
    bool _software;
    Way _way = Way::NotChosenYet;
    SDL_Texture* _frame = nullptr;
    int _width = 0, _height = 0;
    bool _valid = false;
};

}  // namespace engine::sdl
