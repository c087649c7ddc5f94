// Quendrath: start-up, the frame loop, shutdown.
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "app/lifecycle.h"
#include "app/pacing.h"

int main(int /*argc*/, char* /*argv*/[])
{
    auto game = std::make_unique<Game>();
    std::string failure;
    if (!startGame(*game, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    SDL_DisplayMode mode{};
    Pacer pacer;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(game->window), &mode) == 0) {
        pacer.framePeriodSeconds = refreshPeriodSeconds(mode.refresh_rate);
    }
    do {
        runFrame(*game);
        pacer.afterFrame();
    } while (game->state.running);
    shutdownGame(*game);
    return 0;
}
