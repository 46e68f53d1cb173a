// Times SDL's software renderer on a level's draw list: every triangle filled (the
// reference) against upright quads drawn as boxes and one-to-one picture copies. Prints the
// median milliseconds a frame of each and their ratio, at the window's default size and at
// twice it. The level is the first four-row one, left alone a few seconds after it starts.
//
//   bench_software_render [--assets DIR] [--frames N] [--pictures PREFIX]
//
// With --pictures, the last frame of each way is also written as PREFIX-WxH-triangles.bmp
// and PREFIX-WxH-quads.bmp, to look at side by side.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/BenchServices.h"
#include "content/GameSetup.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "engine/HeadlessRunner.h"
#include "drawing/FrameDrawer.h"
#include "desktop/SdlDrawListRenderer.h"

namespace {

constexpr uint32_t kClear = 0x2A1F5CFF;

// Median milliseconds of one frame drawn onto a surface of the size.
double MedianFrameMs(const engine::draw::DrawList& list, engine::draw::TextureStore& textures, bool trianglesOnly,
                     int frames, const std::string& picture,
                     engine::sdl::SdlDrawListRenderer::SoftwareCounts* counts = nullptr,
                     std::vector<double>* firstFrames = nullptr) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> ms;
    {
        engine::sdl::SdlDrawListRenderer out(renderer, textures, surface->format->format);
        out.SetTrianglesOnly(trianglesOnly);
        for (int i = 0; i < 10; ++i) {  // uploads and prepared pictures, as in the first frames
            auto start = std::chrono::steady_clock::now();
            out.Render(list, engine::Color::FromHex(kClear));
            SDL_RenderFlush(renderer);
            if (firstFrames)
                firstFrames->push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        for (int i = 0; i < frames; ++i) {
            auto start = std::chrono::steady_clock::now();
            out.Render(list, engine::Color::FromHex(kClear));
            SDL_RenderFlush(renderer);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (counts) *counts = out.LastCounts();
    }
    if (!picture.empty() && SDL_SaveBMP(surface, picture.c_str()) != 0)
        std::fprintf(stderr, "bench_software_render: cannot write %s: %s\n", picture.c_str(), SDL_GetError());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

// Milliseconds to build the first level frame's draw list and the next one's, with the
// pictures prepared at start-up or left to be loaded when first drawn.
std::pair<double, double> FirstLevelFrameMs(const std::string& assets, bool prepare) {
    engine::Engine engine;
    engine.SetScreenSize(540, 960);
    bench::InstallServices(engine, assets);
    engine::draw::FrameDrawer drawer(assets, engine.services().log.get());
    if (content::SetUpGame(engine, assets) != 0) std::exit(2);
    if (prepare) {
        auto start = std::chrono::steady_clock::now();
        drawer.PreparePictures(engine.services().log.get());
        std::printf("preparing every picture at start-up: %.1f ms\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    engine::HeadlessRunner run(engine);
    run.Step(2);
    engine.LoadScene("Level");
    run.Step(1);
    double ms[2];
    for (double& m : ms) {
        auto start = std::chrono::steady_clock::now();
        drawer.Build(engine);
        m = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        run.Step(1);
    }
    return {ms[0], ms[1]};
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets = LEXIDECK_BENCH_ASSETS;
    int frames = 60;
    std::string pictures;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0) assets = argv[++i];
        else if (std::strcmp(argv[i], "--pictures") == 0) pictures = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[++i]));
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "bench_software_render: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("%-10s %10s %14s %14s %8s\n", "screen", "triangles", "triangles ms", "quads ms", "ratio");
    for (auto [w, h] : {std::pair{540, 960}, {1080, 1920}}) {
        engine::Engine engine;
        engine.SetScreenSize(float(w), float(h));
        bench::InstallServices(engine, assets);
        engine::draw::FrameDrawer drawer(assets, engine.services().log.get());
        if (content::SetUpGame(engine, assets) != 0) return 2;
        engine::HeadlessRunner run(engine);
        run.Step(2);
        engine.LoadScene("Level");
        run.RunSeconds(4.0f);
        const engine::draw::DrawList& list = drawer.Build(engine);
        auto picture = [&](const char* way) {
            return pictures.empty() ? std::string()
                                    : pictures + "-" + std::to_string(w) + "x" + std::to_string(h) + "-" + way + ".bmp";
        };
        double reference = MedianFrameMs(list, drawer.Textures(), true, frames, picture("triangles"));
        engine::sdl::SdlDrawListRenderer::SoftwareCounts counts;
        std::vector<double> first;
        double quads = MedianFrameMs(list, drawer.Textures(), false, frames, picture("quads"), &counts, &first);
        std::printf("%4dx%-5d %10zu %14.2f %14.2f %7.1fx   (%d copies, %d boxes, %d triangles left)\n", w, h,
                    list.TriangleCount(), reference, quads, quads > 0 ? reference / quads : 0.0, counts.copies,
                    counts.boxes, counts.triangles);
        std::printf("%10s first frames of the quads (pictures being prepared):", "");
        for (double ms : first) std::printf(" %.2f", ms);
        std::printf(" ms\n");
    }
    auto [lazyFirst, lazyNext] = FirstLevelFrameMs(assets, false);
    auto [readyFirst, readyNext] = FirstLevelFrameMs(assets, true);
    std::printf("\nfirst level frame's draw list: %.2f ms, next %.2f ms, with pictures loaded when first drawn\n",
                lazyFirst, lazyNext);
    std::printf("first level frame's draw list: %.2f ms, next %.2f ms, with pictures prepared at start-up (%.1fx)\n",
                readyFirst, readyNext, readyFirst > 0 ? lazyFirst / readyFirst : 0.0);
    SDL_Quit();
    return 0;
}
