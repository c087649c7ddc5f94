// The floor of a playing frame as a player's machine pays it: a window like the game's, one
// 800 x 600 texture cleared, copied and presented each frame, paced like the game's loop. It
// does nothing else. tools/bench_cpu.sh measures its CPU time beside the game's.
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "app/pacing.h"

int main(int /*argc*/, char* /*argv*/[])
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "present floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Quendrath floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800,
                                          600, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "present floor: %s\n", SDL_GetError());
        return 1;
    }
    // A picture with something in every pixel, uploaded once, as a map picture is.
    std::vector<Uint32> pixels(800 * 600);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 600);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 800 * 4);

    // Paced as the game's loop paces: the display's rate followed every frame, vertical sync
    // only where presents should wait, the pacer's clock otherwise.
    const auto followDisplay = [&](Pacer& pacer, bool first) {
        SDL_DisplayMode mode{};
        const int rate = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 ? mode.refresh_rate : 0;
        if (first || rate != pacer.refreshRate) {
            pacer.setRefreshRate(rate);
            SDL_RenderSetVSync(renderer, presentShouldWait(rate) ? 1 : 0);
        }
    };
    Pacer pacer;
    followDisplay(pacer, true);
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 128, 128, 128, 0);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        pacer.afterFrame();
        followDisplay(pacer, false);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
