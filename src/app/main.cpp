// Quendrath: the command line, start-up, then the frames until the player quits (app/loop.h).
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/run_report.h"
#include "core/run_log.h"
#include "platform/program_folder.h"

#ifndef QUENDRATH_VERSION
#define QUENDRATH_VERSION "unknown"
#endif

namespace {

// The answer to --help or --version on standard output. A reader that went away is a write
// error to report, not a signal to die of silently.
int answer(const std::string& text)
{
#ifdef SIGPIPE  // Windows has none: a write to a closed pipe fails there already
    signal(SIGPIPE, SIG_IGN);
#endif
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
    prepareProcess();
    enterProgramFolder();
    startRunLog(QUENDRATH_VERSION);
    auto game = std::make_unique<Game>();
    game->settingsFile.fullscreenForThisRun = line.fullscreen;
    game->settingsFile.languageForThisRun = line.language;
    std::string failure;
    if (!startGame(*game, failure)) {
        reportStartFailure(failure);
        return 1;
    }
    logStartFacts(*game);
    runUntilQuit(std::move(game));
    closeRunLog();
    return 0;
}
