// The reference for the idle measurement: a plain SDL window of the game's size that clears
// and presents sixty times a second and does nothing else, as a loop that never rests does.
// SIGUSR1 writes the frames presented so far to standard error, as the game does.
#include <SDL.h>

#include <csignal>
#include <cstdio>

namespace {
volatile std::sig_atomic_t g_reportAsked = 0;
void AskForReport(int) { g_reportAsked = 1; }
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    std::signal(SIGUSR1, AskForReport);
    long long presented = 0;
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    Uint64 next = SDL_GetPerformanceCounter();
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 32, 40, 56, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++presented;
        if (g_reportAsked) {
            g_reportAsked = 0;
            std::fprintf(stderr, "reference: frames presented: %lld\n", presented);
        }
        next += perSecond / 60;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (next > now) SDL_Delay(Uint32((next - now) * 1000 / perSecond));
        else next = now;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
