// Quendrath: the command line, start-up, the frame loop, shutdown.
#include <SDL.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/pacing.h"
#include "gfx/renderer.h"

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

}  // namespace

#ifndef QUENDRATH_VERSION
#define QUENDRATH_VERSION "unknown"
#endif

namespace {

// SDL turns SIGINT and SIGTERM into a quit event; a closed terminal's SIGHUP would kill the game
// on the spot (status 129). It ends the game the same way: the loop sees the flag after the
// frame in which it came and hands the next frame a quit event, as a window close would.
volatile std::sig_atomic_t hangUp = 0;

void onHangUp(int)
{
    hangUp = 1;
}

void quitOnHangUp()
{
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

// The answer to --help or --version on standard output. A reader that went away is a write
// error to report, not a signal to die of silently.
int answer(const std::string& text)
{
    signal(SIGPIPE, SIG_IGN);
    std::string failure;
    if (!writeAnswer(stdout, text, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}

// The installed launcher says so in the environment it starts the game with.
bool startedByLauncher()
{
    const char* launcher = std::getenv("QUENDRATH_LAUNCHER");
    return launcher != nullptr && launcher[0] != '\0';
}

}  // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case CommandLine::Action::help:
        return answer(usageText(startedByLauncher()));
    case CommandLine::Action::version:
        return answer(std::string("quendrath ") + QUENDRATH_VERSION + "\n");
    case CommandLine::Action::error:
        std::fprintf(stderr, "quendrath: %s\n%s", line.error.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Action::run:
        break;
    }
    quitOnHangUp();
    auto game = std::make_unique<Game>();
    game->settingsFile.fullscreenForThisRun = line.fullscreen;
    game->settingsFile.languageForThisRun = line.language;
    std::string failure;
    if (!startGame(*game, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    Pacer pacer;
    followDisplay(pacer, game->window, true);
    do {
        runFrame(*game);
        pacer.afterFrame();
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
    return 0;
}
