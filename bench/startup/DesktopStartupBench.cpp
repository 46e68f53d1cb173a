// The desktop's start-up to its real first frame: the game's data, the font, the pictures,
// the first scene's frame run and its draw list drawn by SDL's software renderer at
// 1080x1920, with the pictures taken from the pack prepared at build time, against the
// same start decoding, bleeding and halving every PNG (as every start did before the pack).
//   bench_desktop_startup [--runs N]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/BenchServices.h"
#include "content/GameSetup.h"
#include "desktop/SdlDrawListRenderer.h"
#include "drawing/FrameDrawer.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

struct Start {
    double pictures = 0, total = 0;
};

// One start into the first frame on screen, timed from nothing made yet.
Start FirstFrame(const std::string& assets, const std::string& pack) {
    const auto start = Clock::now();
    Start s;
    engine::Engine engine;
    engine.SetScreenSize(1080, 1920);
    bench::InstallServices(engine, assets);
    if (content::SetUpGame(engine, assets) != 0) std::exit(2);
    engine::draw::FrameDrawer drawer(assets, engine.services().log.get());
    const auto pictures = Clock::now();
    if (!pack.empty() && drawer.UsePreparedPictures(pack, engine.services().log.get()) < 0) std::exit(2);
    drawer.PreparePictures(engine.services().log.get());
    s.pictures = MsSince(pictures);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        engine::sdl::SdlDrawListRenderer out(renderer, drawer.Textures(), surface->format->format);
        out.UploadAll();
        engine::HeadlessRunner run(engine);
        run.Step(1);
        out.Render(drawer.Build(engine), engine::Color::FromHex(engine::draw::kClearColor));
        SDL_RenderFlush(renderer);
    }
    s.total = MsSince(start);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return s;
}

Start Median(std::vector<Start> runs) {
    auto middle = [&](auto field) {
        std::vector<double> v;
        for (const Start& r : runs) v.push_back(r.*field);
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {middle(&Start::pictures), middle(&Start::total)};
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[++i]));
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "bench_desktop_startup: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<Start> decoded, prepared;
    for (int i = 0; i < runs; ++i) {  // taken in turns, so both meet the machine alike
        decoded.push_back(FirstFrame(LEXIDECK_BENCH_ASSETS, ""));
        prepared.push_back(FirstFrame(LEXIDECK_BENCH_ASSETS, LEXIDECK_BENCH_PICTURE_PACK));
    }
    const Start ref = Median(decoded), pack = Median(prepared);
    std::printf("first frame, pictures decoded from the PNGs (reference): %7.1f ms, of which pictures %6.1f ms\n",
                ref.total, ref.pictures);
    std::printf("first frame, pictures from the prepared pack:            %7.1f ms, of which pictures %6.1f ms\n",
                pack.total, pack.pictures);
    std::printf("ratio against the reference: first frame %.3f, pictures %.3f (median of %d starts each)\n",
                pack.total / ref.total, pack.pictures / ref.pictures, runs);
    SDL_Quit();
    return 0;
}
