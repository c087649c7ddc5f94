// Where the game cannot run at all it says why in one line and exits non-zero, instead of
// spinning with no window or a black one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/program_run.h"

TEST(StartupFailure, WithoutDataFolderSaysSoAndExitsNonZero)
{
    const std::string empty = ownTemporaryFolder("quendrath-no-data");
    ASSERT_FALSE(empty.empty());
    const CommandOutcome outcome =
        runCommand("cd '" + empty + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 10 '" +
                   QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("no data/ folder"), std::string::npos) << outcome.output;
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    std::filesystem::remove_all(empty);
}

TEST(StartupFailure, WithoutVideoSaysSoAndExitsNonZero)
{
    const CommandOutcome outcome = runCommand(std::string("cd '") + QUENDRATH_SOURCE_DIR +
                                              "' && SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy timeout 10 '" +
                                              QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("cannot start the video layer"), std::string::npos) << outcome.output;
}

TEST(StartupFailure, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysSilent)
{
    const std::string config = ownTemporaryFolder("quendrath-no-audio");
    ASSERT_FALSE(config.empty());
    // It plays until timeout ends it (timeout then answers 124, whatever the game's own status).
    const CommandOutcome outcome =
        runCommand(std::string("cd '") + QUENDRATH_SOURCE_DIR + "' && XDG_CONFIG_HOME='" + config +
                   "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver timeout -s TERM 2 '" + QUENDRATH_EXECUTABLE +
                   "'");
    std::filesystem::remove_all(config);
    EXPECT_EQ(outcome.status, 124) << outcome.output;
    EXPECT_EQ(outcome.output.rfind("quendrath: warning: no audio device, playing silent: ", 0), 0u) << outcome.output;
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
}
