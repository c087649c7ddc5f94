// Where the game cannot run at all it says why in one line and exits non-zero, instead of
// spinning with no window or a black one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

// Runs the built game as a program of its own, through a shell command with chosen folders and SDL
// drivers, and judges it by exit status, output and log. Each test makes a temporary folder for
// what the run writes, so the player's own log is not touched. timeout bounds each run: a game
// that hangs ends with 124 instead of blocking the tests. The log is read here whole, and a file
// that cannot be opened gives an empty text, which then fails the searches in it.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(StartupFailure, WithoutDataFolderSaysSoAndExitsNonZero)
{
    const std::string empty = ownTemporaryFolder("quendrath-no-data");
    ASSERT_FALSE(empty.empty());
    // The game starts inside the empty folder, which thus becomes its content folder, as the log
    // confirms below.
    const CommandOutcome outcome =
        runCommand("cd '" + empty + "' && XDG_STATE_HOME='" + empty + "/state' SDL_VIDEODRIVER=dummy " +
                   "SDL_AUDIODRIVER=dummy timeout 10 '" + QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("no data/ folder"), std::string::npos) << outcome.output;
    // One line break in all means that the reason is the only line printed.
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    // The log says it too, after what start-up had found.
    const std::string log = fileText(empty + "/state/quendrath/quendrath.log");
    EXPECT_NE(log.find("quendrath: content folder: " + empty + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("quendrath: cannot start: no data/ folder in " + empty), std::string::npos) << log;
    std::filesystem::remove_all(empty);
}

TEST(StartupFailure, WithoutVideoSaysSoAndExitsNonZero)
{
    const std::string state = ownTemporaryFolder("quendrath-no-video");
    ASSERT_FALSE(state.empty());
    // Started in the source folder, where data/ is present, so the video driver is the only thing
    // missing. SDL knows no driver of that name and its video start fails.
    const CommandOutcome outcome =
        runCommand(std::string("cd '") + QUENDRATH_SOURCE_DIR + "' && XDG_STATE_HOME='" + state +
                   "' SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy timeout 10 '" + QUENDRATH_EXECUTABLE + "'");
    // The outcome already holds status and output, so the folder can go before the checks.
    std::filesystem::remove_all(state);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("cannot start the video layer"), std::string::npos) << outcome.output;
}

TEST(StartupFailure, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysSilent)
{
    // One folder serves as both config and state home, so the log and settings.ini are expected
    // side by side in its quendrath folder.
    const std::string config = ownTemporaryFolder("quendrath-no-audio");
    ASSERT_FALSE(config.empty());
    // It plays until timeout ends it (timeout then answers 124, whatever the game's own status).
    const CommandOutcome outcome =
        runCommand(std::string("cd '") + QUENDRATH_SOURCE_DIR + "' && XDG_CONFIG_HOME='" + config +
                   "' XDG_STATE_HOME='" + config + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver " +
                   "timeout -s TERM 2 '" + QUENDRATH_EXECUTABLE + "'");
    // Has to be read before the folder is removed on the next line.
    const std::string log = fileText(config + "/quendrath/quendrath.log");
    std::filesystem::remove_all(config);
    EXPECT_EQ(outcome.status, 124) << outcome.output;
    EXPECT_EQ(outcome.output.rfind("quendrath: warning: no audio device, playing silent: ", 0), 0u) << outcome.output;
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    // The run's log: the start-up facts and the warning, with the folders in full.
    for (const std::string& fact : std::vector<std::string>
         {"quendrath: Quendrath 1.0.0, started ", "quendrath: platform: Linux, SDL 2.",
          "quendrath: warning: no audio device, playing silent: ", "quendrath: video driver: dummy, renderer: ",
          "quendrath: audio driver: none (playing silent)\n",
          std::string("quendrath: content folder: ") + QUENDRATH_SOURCE_DIR + "\n",
          std::string("quendrath: save folder: ") + QUENDRATH_SOURCE_DIR + "/data/save\n",
          "quendrath: settings file: " + config + "/quendrath/settings.ini\n"}) {
        // Each fact is searched for on its own, so their order is not tested. Those ending in a
        // line break must also end their line there; the others leave open what varies, such as
        // the start time.
        EXPECT_NE(log.find(fact), std::string::npos) << fact << " is not in the log:\n" << log;
    }
}
