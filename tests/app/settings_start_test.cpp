// The settings seen from the running game: start-up reads the player's file, a change is
// written at once, and the command line's full screen choice holds for one run only.
#include <SDL_mixer.h>

#include <fstream>

#include "support/settings_fixture.h"

namespace fs = std::filesystem;

namespace {

using SettingsKept = GameWithSettingsFile;

TEST_F(SettingsKept, WithoutAFileTheGameStartsWithTheDefaultLevelsAndWritesNothing)
{
    startGame();
    frame(3);
    EXPECT_EQ(game->settings, Settings{});
    EXPECT_EQ(Mix_VolumeMusic(-1), 50);
    EXPECT_EQ(Mix_VolumeChunk(game->audio.clickSound, -1), 50);
    EXPECT_FALSE(fs::exists(file().parent_path()));
}

TEST_F(SettingsKept, StartUpReadsTheFileFromXdgConfigHome)
{
    writeFile("music_volume = 20\nsound_volume = 100\nsilent_in_background = false\n");
    startGame();
    EXPECT_EQ(game->settings.musicVolume, 20);
    EXPECT_EQ(game->settings.soundVolume, 100);
    EXPECT_FALSE(game->settings.silentInBackground);
    EXPECT_EQ(Mix_VolumeMusic(-1), 20);
    EXPECT_EQ(Mix_VolumeChunk(game->audio.clickSound, -1), 100);
}

TEST_F(SettingsKept, ADamagedFileStillStartsTheGameWithTheDefaultsForWhatItCannotRead)
{
    writeFile("music_volume = 500\n\x01\x02garbage\nsound_volume = 30\n");
    testing::internal::CaptureStderr();
    startGame();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->settings.musicVolume, 50);
    EXPECT_EQ(game->settings.soundVolume, 30);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 2) << warnings;
    EXPECT_NE(warnings.find(file().string() + ": music_volume: "), std::string::npos) << warnings;
    EXPECT_NE(warnings.find(file().string() + ": line 2: "), std::string::npos) << warnings;
}

TEST_F(SettingsKept, AChangeIsWrittenAtTheEndOfItsFrame)
{
    startGame();
    frame();
    game->settings.soundVolume = 77;
    frame();
    EXPECT_NE(readFile().find("sound_volume = 77\n"), std::string::npos) << readFile();
    EXPECT_EQ(game->settingsFile.kept.soundVolume, 77);
}

TEST_F(SettingsKept, TheCommandLinesFullScreenIsForThisRunOnlyUntilThePlayerSwitches)
{
    writeFile("fullscreen = false\n");
    game->settingsFile.fullscreenForThisRun = true;
    startGame();
    EXPECT_TRUE(game->settings.fullscreen);
    // Another change is written with the file's own full screen choice.
    game->settings.musicVolume = 5;
    frame();
    EXPECT_NE(readFile().find("fullscreen = false\n"), std::string::npos) << readFile();
    EXPECT_NE(readFile().find("music_volume = 5\n"), std::string::npos) << readFile();
    // The player switching it back and forth makes it theirs.
    game->settings.fullscreen = false;
    frame();
    game->settings.fullscreen = true;
    frame();
    EXPECT_NE(readFile().find("fullscreen = true\n"), std::string::npos) << readFile();
}

TEST_F(SettingsKept, AFileThatCannotBeWrittenWarnsAndTheChangeStillHolds)
{
    // A plain file where the folder should be.
    std::ofstream(configHome / "quendrath") << "in the way";
    startGame();
    game->settings.musicVolume = 9;
    testing::internal::CaptureStderr();
    frame();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_EQ(warnings.rfind("quendrath: warning: ", 0), 0u) << warnings;
    EXPECT_EQ(game->settings.musicVolume, 9);
    EXPECT_TRUE(game->state.running);
}

}  // namespace
