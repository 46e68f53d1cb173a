#include "desktop/KeptFrame.h"

#include <SDL.h>

#include "desktop/SdlDrawListRenderer.h"

namespace engine::sdl {

KeptFrame::KeptFrame(SDL_Renderer* renderer, bool software) : _renderer(renderer), _software(software) {}

KeptFrame::~KeptFrame() {
    if (_frame) SDL_DestroyTexture(_frame);
}

// Two frames a shade apart are presented (the clear colour and one step bluer, too close to
// see): a back buffer that then reads as the second is the one presented last, kept.
KeptFrame::Way KeptFrame::Choose(Color clear) {
    if (_software) return Way::Whole;
    const Uint8 r = Uint8(clear.r * 255), g = Uint8(clear.g * 255), b = Uint8(clear.b * 255);
    const Uint8 shade = b ^ 1;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, r, g, shade, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
    SDL_SetRenderDrawColor(_renderer, r, g, b, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
    Uint8 pixel[4] = {};
    const SDL_Rect one{0, 0, 1, 1};
    if (SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4) == 0 && pixel[0] == r &&
        pixel[1] == g && pixel[2] == b)
        return Way::OnScreen;
    return SDL_RenderTargetSupported(_renderer) == SDL_TRUE ? Way::InTexture : Way::Whole;
}

bool KeptFrame::TextureFits(int width, int height) {
    if (_frame && width == _width && height == _height) return true;
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_frame) return false;
    SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_frame, SDL_ScaleModeNearest);
    return true;
}

void KeptFrame::Draw(SdlDrawListRenderer& out, const draw::DrawList& list, Color clear,
                     const std::vector<draw::ClipRect>& regions) {
    // A new size may come with another way of presenting (going fullscreen often swaps
    // buffers instead of copying them), so the way is chosen again.
    const bool resized = _width != 0 && (list.width != _width || list.height != _height);
    if (_way == Way::NotChosenYet || (_way == Way::OnScreen && resized)) _way = Choose(clear);
    if (_way == Way::InTexture && !TextureFits(list.width, list.height)) _way = Way::Whole;
    if (_way == Way::Whole || list.width <= 0 || list.height <= 0) {
        out.Render(list, clear);
        return;
    }
    if (list.width != _width || list.height != _height || out.TexturesChanged()) _valid = false;
    _width = list.width;
    _height = list.height;
    const std::vector<draw::ClipRect> whole{{0, 0, list.width, list.height}};
    const std::vector<draw::ClipRect>& areas = _valid ? regions : whole;
    if (_way == Way::InTexture && SDL_SetRenderTarget(_renderer, _frame) != 0) {
        _way = Way::Whole;
        out.Render(list, clear);
        return;
    }
    for (const draw::ClipRect& area : areas)
        if (area.w > 0 && area.h > 0) out.Render(list, clear, &area);
    if (_way == Way::InTexture) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderCopy(_renderer, _frame, nullptr, nullptr);
    }
    _valid = true;
}

}  // namespace engine::sdl
