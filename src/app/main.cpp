// Quendrath: the command line, start-up, then the frames until the player quits (app/loop.h).
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/loop.h"

#ifndef QUENDRATH_VERSION
#define QUENDRATH_VERSION "unknown"
#endif

int main(int argc, char* argv[])
{
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (line.action) {
    case CommandLine::Action::help:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::version:
        std::printf("quendrath %s\n", QUENDRATH_VERSION);
        return 0;
    case CommandLine::Action::error:
        std::fprintf(stderr, "quendrath: %s\n%s", line.error.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Action::run:
        break;
    }
    prepareProcess();
    auto game = std::make_unique<Game>();
    game->settingsFile.fullscreenForThisRun = line.fullscreen;
    game->settingsFile.languageForThisRun = line.language;
    std::string failure;
    if (!startGame(*game, failure)) {
        std::fprintf(stderr, "quendrath: %s\n", failure.c_str());
        return 1;
    }
    runUntilQuit(std::move(game));
    return 0;
}
