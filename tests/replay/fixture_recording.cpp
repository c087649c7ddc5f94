/*
 * Turns an environment variable into a recording of the running game: one call starts the replay
 * in the named folder, the other writes the final state there and closes it.
 */
#include "replay/fixture_recording.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/replay.h"

namespace {

std::filesystem::path askedFolder()
{
    const char* folder = std::getenv("QUENDRATH_RECORD_WHOLE_GAME");
    return folder != nullptr && folder[0] != '\0' ? std::filesystem::path(folder) : std::filesystem::path();
}

}  // namespace

bool recordWholeGameIfAsked(Game& game)
{
    const std::filesystem::path folder = askedFolder();
    if (folder.empty()) {
        return false;
    }
    std::string failure;
    EXPECT_TRUE(startRecording(game, (folder / wholeGameReplayName).string(), failure)) << failure;
    // True even when starting failed: the failed expectation already marks the test.
    return true;
}

void finishWholeGameRecording(Game& game)
{
    // The state first: finishing the recording ends its frame count.
    std::ofstream(askedFolder() / wholeGameStateName, std::ios::binary) << finalStateText(game);
    finishRecording(game);
}
