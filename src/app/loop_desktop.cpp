// The desktop's loop: frames back to back, each held to the display's refresh or to the
// pacer's clock.
#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/pacing.h"
#include "app/replay.h"
#include "gfx/renderer.h"
#include "play/play_pictures.h"

namespace {

// The rate of the display the window is on now, 0 when unknown. Asked every frame: SDL keeps
// the modes, and the window may move to another display or go full screen on one.
int refreshRateNow(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

void followDisplay(Pacer& pacer, SDL_Window* window, bool first)
{
    const int rate = refreshRateNow(window);
    if (first || rate != pacer.refreshRate) {
        pacer.setRefreshRate(rate);
        SDL_RenderSetVSync(gRenderer, presentShouldWait(rate) ? 1 : 0);
    }
}

// SDL turns SIGINT and SIGTERM into a quit event; a closed terminal's SIGHUP would kill the game
// on the spot (status 129). It ends the game the same way: the loop sees the flag after the
// frame in which it came and hands the next frame a quit event, as a window close would.
volatile std::sig_atomic_t hangUp = 0;

// Windows has no hang-up: a game there has no terminal to lose.
#ifdef SIGHUP
void onHangUp(int)
{
    hangUp = 1;
}
#endif

}  // namespace

void prepareProcess()
{
#ifdef SIGHUP
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
#endif
}

void runUntilQuit(std::unique_ptr<Game> game)
{
    Pacer pacer;
    followDisplay(pacer, game->window, true);
    do {
        // A replay offering to take over stands still; at 2x and faster the frames whose
        // picture is not shown are not waited for.
        if (replayOfferOpen(*game)) {
            holdReplayOffer(*game);
        } else {
            runFrame(*game);
        }
        if (replayShowsFrame(*game)) {
            pacer.afterFrame();
        }
        followDisplay(pacer, game->window, false);
        // Into the next frame as a close of the window, which ends play the same way: the
        // autosave is written and shutdown follows.
        if (hangUp != 0) {
            hangUp = 0;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    } while (game->state.running);
    shutdownGame(*game);
}

int runReplayCheck(std::unique_ptr<Game> game, bool headless, int speed)
{
    Pacer pacer;
    while (game->state.running && !replayCheckEnded(*game)) {
        runFrame(*game);
        if (!headless && speed != 0 && replayShowsFrame(*game)) {
            pacer.afterFrame();
        }
    }
    // A replay that ends in the title reads the hero and the elves as play's start makes them.
    makePlayPictures(*game);
    const std::string text = finalStateText(*game);
    shutdownGame(*game);
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
