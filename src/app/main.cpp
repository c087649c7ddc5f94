// Quendrath: the command line, start-up, then the frames until the player quits (app/loop.h).
#include <SDL.h>

#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/lifecycle.h"
#include "app/loop.h"
#include "app/replay.h"
#include "app/run_report.h"
#include "core/run_log.h"
#include "core/warning.h"
#include "platform/file_edge.h"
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

// Every run is recorded, into the file the command line names or else into the player's folder
// of replays, where the newest few are kept. A replay that cannot be made is one warning: the
// game is played all the same.
void recordThisRun(Game& game, std::string path)
{
    if (path.empty()) {
        const std::string folder = replayFolder();
        if (folder.empty()) {
            return;
        }
        std::error_code error;
        std::filesystem::create_directories(pathFromText(folder), error);
        if (error) {
            warn("cannot make the folder of replays " + folder + ": " + error.message() + "; this game is not recorded");
            return;
        }
        removeOldReplays(folder, replaysKept - 1);
        path = newReplayPath(folder);
    }
    std::string failure;
    if (!startRecording(game, path, failure)) {
        warn(failure + "; this game is not recorded");
        return;
    }
    logFact("replay of this run, to send with this log: " + path);
}

// A file named on the command line, made absolute from where the program was started.
std::string absoluteFile(const std::string& file)
{
    if (file.empty()) {
        return file;
    }
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(pathFromText(file), ignored);
    return absolute.empty() ? file : textFromPath(absolute);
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
    // Files named on the command line are where the player was: the program may move to its own
    // folder next.
    const std::string replayFile = absoluteFile(line.replay);
    const std::string recordFile = absoluteFile(line.record);
    enterProgramFolder();
    // A check prints its state and is gone: it keeps the player's log of their last run as it was.
    if (line.check) {
        return checkReplay(replayFile, line.headless, line.replaySpeed);
    }
    startRunLog(QUENDRATH_VERSION);
    auto game = std::make_unique<Game>();
    game->settingsFile.fullscreenForThisRun = line.fullscreen;
    game->settingsFile.languageForThisRun = line.language;
    std::string failure;
    if (!line.replay.empty()) {
        Replay replay;
        if (!readReplay(replayFile, replay, failure) ||
            !preparePlayback(*game, std::move(replay), line.replaySpeed, failure)) {
            reportStartFailure(failure);
            return 1;
        }
    }
    if (!startGame(*game, failure)) {
        reportStartFailure(failure);
        return 1;
    }
    logStartFacts(*game);
    if (line.replay.empty()) {
        recordThisRun(*game, recordFile);
    } else {
        logFact("replay played: " + replayFile);
    }
    runUntilQuit(std::move(game));
    closeRunLog();
    return 0;
}
