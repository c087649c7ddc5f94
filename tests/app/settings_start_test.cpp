// The settings seen from the running game: start-up reads the player's file, a change is
// written at the end of its frame (but not at every repeat of a held key), a write that fails
// is said on screen and tried again, and the command line's full screen choice holds for one
// run only.
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <fstream>

#include "settings/settings_file.h"
#include "support/settings_fixture.h"
#include "support/small_disk.h"

namespace fs = std::filesystem;

namespace {

using SettingsKept = GameWithSettingsFile;

// Besides the levels, this checks that not even the settings folder is made while nothing has
// changed.
TEST_F(SettingsKept, WithoutAFileTheGameStartsWithTheDefaultLevelsAndWritesNothing)
{
    startGame();
    frame(3);
    EXPECT_EQ(game->settings, Settings{});
    // A volume of -1 only asks the mixer for its level and leaves it as it is.
    EXPECT_EQ(Mix_VolumeMusic(-1), 50);
    EXPECT_EQ(Mix_VolumeChunk(game->audio.clickSound, -1), 50);
    EXPECT_FALSE(fs::exists(file().parent_path()));
}

// Both levels differ from the default of 50, so finding them in the settings and in the mixer
// shows that the file was read and passed on.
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

// 500 is out of range and falls back to the default 50, not to the nearest allowed level. The
// unreadable second line does not stop the reading either: sound_volume after it still becomes 30.
// Each of the two bad lines gives one warning, the first named by its key, the second by its line
// number.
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
    // Set directly, with no key held, so nothing puts the write off beyond this frame.
    game->settings.soundVolume = 77;
    frame();
    EXPECT_NE(readFile().find("sound_volume = 77\n"), std::string::npos) << readFile();
    // kept follows what went into the file, so after a write it agrees with the settings.
    EXPECT_EQ(game->settingsFile.kept.soundVolume, 77);
}

TEST_F(SettingsKept, TheCommandLinesFullScreenIsForThisRunOnlyUntilThePlayerSwitches)
{
    writeFile("fullscreen = false\n");
    // Has to be set before startGame, which puts it into settings.fullscreen; the file goes on
    // saying false.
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
    // The switch off gets a frame of its own. Set to false and back to true before one frame, the
    // value would look as if the player had never touched it.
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
    // Capturing starts after startGame, so the count of one line covers only the failed write.
    testing::internal::CaptureStderr();
    frame();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_EQ(warnings.rfind("quendrath: warning: ", 0), 0u) << warnings;
    EXPECT_EQ(game->settings.musicVolume, 9);
    EXPECT_TRUE(game->state.running);
}

// The music row picked with the keys in an open panel.
class SettingsKeptByKeys : public GameWithSettingsFile {
protected:
    // Leaves the panel open with the music row picked, so that the next SDLK_RIGHT raises the
    // music. ASSERT_TRUE can only be used in a function returning void, so this one gives nothing
    // back.
    void openOnMusic()
    {
        startGame();
        frame();
        keyDown(SDLK_F2);
        frame();
        ASSERT_TRUE(game->state.settingsOpen);
        keyDown(SDLK_DOWN);
        keyDown(SDLK_DOWN);
        frame();
    }
    // Reads and parses the file anew at each call, so it tells what is on disk now and not what
    // the game holds.
    int musicInFile() const { return parseSettings(readFile(), "f").settings.musicVolume; }
};

// The key goes down once and stays down. The press is written in its own frame, the five repeats
// change only the level in memory, and the release writes the level they reached.
TEST_F(SettingsKeptByKeys, AHeldKeyIsWrittenOnceItComesUpNotAtEveryRepeat)
{
    openOnMusic();
    keyDown(SDLK_RIGHT);
    frame();
    const int first = game->settings.musicVolume;
    ASSERT_GT(first, 50);
    EXPECT_EQ(musicInFile(), first) << "the press itself is written";
    struct stat before {};
    ASSERT_EQ(stat(file().c_str(), &before), 0);
    for (int repeat = 0; repeat < 5; ++repeat) {
        keyDown(SDLK_RIGHT, true);
        frame();
    }
    ASSERT_GT(game->settings.musicVolume, first);
    struct stat during {};
    ASSERT_EQ(stat(file().c_str(), &during), 0);
    // A new file put in place of the old one brings its own inode number, so the same number
    // before and after shows that none was put there during the repeats.
    EXPECT_EQ(during.st_ino, before.st_ino) << "written during the repeats";
    keyUp(SDLK_RIGHT);
    frame();
    EXPECT_EQ(musicInFile(), game->settings.musicVolume);
}

// The press and its first repeat arrive in the same frame, so unlike a press alone they leave
// nothing on disk. The key never comes up, which leaves endGame as the only occasion for the
// write.
TEST_F(SettingsKeptByKeys, WhatIsNotWrittenYetIsWrittenAtExit)
{
    openOnMusic();
    keyDown(SDLK_RIGHT);
    keyDown(SDLK_RIGHT, true);
    frame();
    ASSERT_FALSE(fs::exists(file()));
    // Copied while the game still runs, so that the check after endGame does not depend on it.
    const int held = game->settings.musicVolume;
    endGame();
    EXPECT_EQ(musicInFile(), held);
}

TEST_F(SettingsKept, AFailedWriteIsShownAndTriedAgainAtTheNextChangeAndAtExit)
{
    // A plain file where the folder should be, taken away later.
    const fs::path obstacle = configHome / "quendrath";
    std::ofstream(obstacle) << "in the way";
    startGame();
    frame();
    testing::internal::CaptureStderr();
    game->settings.musicVolume = 9;
    frame();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("quendrath: warning: "), std::string::npos);
    EXPECT_TRUE(game->notice.shown());
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).settingsNotKeptNotice);
    EXPECT_TRUE(game->settingsFile.unkept);
    EXPECT_EQ(game->settings.musicVolume, 9) << "the change holds for the run";
    // The next change takes the earlier one with it.
    fs::remove(obstacle);
    game->settings.soundVolume = 8;
    frame();
    EXPECT_EQ(parseSettings(readFile(), "f").settings.musicVolume, 9);
    EXPECT_EQ(parseSettings(readFile(), "f").settings.soundVolume, 8);
    // A write that succeeds clears the flag, and with it the need for another try at exit.
    EXPECT_FALSE(game->settingsFile.unkept);
    // Failing again with no later change: exit tries once more.
    fs::remove_all(obstacle);
    std::ofstream(obstacle) << "in the way";
    testing::internal::CaptureStderr();
    game->settings.soundVolume = 7;
    frame();
    // Called only to end the capture; this second warning is not looked at.
    testing::internal::GetCapturedStderr();
    fs::remove(obstacle);
    endGame();
    EXPECT_EQ(parseSettings(readFile(), "f").settings.soundVolume, 7);
}

// Each case blocks the path at another level: the file itself, its folder, or the folder above
// that. All three have to end in the same warning and the same notice. The fixture is taken down
// and set up by hand between the cases, so each has a fresh game.
TEST_F(SettingsKept, EveryKindOfUnwritableFileIsShownOnScreen)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the folder
        // is handed to them.
        void (*make)(const fs::path& configHome);
    };
    const std::vector<Case> cases = {
        {"settings.ini a folder", [](const fs::path& home) { fs::create_directories(home / "quendrath" / "settings.ini"); }},
        {"the quendrath folder a file", [](const fs::path& home) { std::ofstream(home / "quendrath") << "x"; }},
        {"XDG_CONFIG_HOME a file",
         [](const fs::path& home) {
             // The folder is there already, and a file of the same name cannot be made until it is
             // gone.
             fs::remove_all(home);
             std::ofstream(home) << "x";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(configHome);
        testing::internal::CaptureStderr();
        startGame();
        frame();
        game->settings.soundVolume = 3;
        frame();
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_NE(warnings.find("the change holds for this run only"), std::string::npos) << warnings;
        EXPECT_TRUE(game->notice.shown());
        EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).settingsNotKeptNotice);
        // Ending the game tries the unkept change again with the obstacle still there, so what it
        // says is caught here and kept out of the test's output.
        testing::internal::CaptureStderr();
        TearDown();
        testing::internal::GetCapturedStderr();
        std::error_code ignored;
        // The last case turns configHome into a plain file, which should not be there for the next
        // SetUp. The error code keeps a path that is gone or not empty from throwing.
        fs::remove(configHome, ignored);
        SetUp();
    }
}

TEST_F(SettingsKept, AFullOrReadOnlyDiskIsShownOnScreen)
{
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        QUENDRATH_SMALL_DISK(disk);
        // Made while the disk still takes writes, so that what fails later is the settings file
        // and not the making of its folder.
        fs::create_directories(disk.root() / "quendrath");
        setenv("XDG_CONFIG_HOME", disk.root().c_str(), 1);
        if (full) {
            disk.fill();
        } else {
            disk.makeReadOnly();
        }
        startGame();
        frame();
        testing::internal::CaptureStderr();
        game->settings.musicVolume = 9;
        frame(2);
        const std::string warnings = testing::internal::GetCapturedStderr();
        // These are the starts of the system's own texts for ENOSPC and EROFS, so the warning has
        // to pass on the reason and not just say that it failed.
        EXPECT_NE(warnings.find(full ? "No space left" : "Read-only"), std::string::npos) << warnings;
        EXPECT_TRUE(game->notice.shown());
        EXPECT_TRUE(game->settingsFile.unkept);
        EXPECT_FALSE(fs::exists(disk.root() / "quendrath" / "settings.ini"));
        // Nothing of the try is left on the disk.
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.root() / "quendrath"), fs::directory_iterator{}), 0);
        testing::internal::CaptureStderr();
        // Ends the game while disk is still in scope, so the try at exit meets the same full or
        // read-only disk.
        TearDown();
        testing::internal::GetCapturedStderr();
        SetUp();
    }
}

// The other copy writes music 20 while this game still holds 50, then this game changes only the
// sound to 33. The file has to end with 20 and 33: only the player's own change goes over what the
// file says, and the rest is taken from it.
TEST_F(SettingsKept, AnotherCopysChangeIsTakenUpNotUndone)
{
    startGame();
    frame();
    // Another copy of the game raises the music meanwhile.
    Settings theirs;
    theirs.musicVolume = 20;
    std::string failure;
    ASSERT_TRUE(writeSettingsFile(file().string(), formatSettings(theirs), failure)) << failure;
    game->settings.soundVolume = 33;
    frame();
    const Settings now = parseSettings(readFile(), "f").settings;
    EXPECT_EQ(now.musicVolume, 20) << "the other copy's change was undone";
    EXPECT_EQ(now.soundVolume, 33);
    EXPECT_EQ(game->settings.musicVolume, 20);
    // The music level came in with the write at the end of the last frame; one more frame passes
    // before the mixer is asked for it.
    frame();
    EXPECT_EQ(Mix_VolumeMusic(-1), 20);
}

TEST_F(SettingsKept, StartUpRemovesTemporariesAKillLeftAndNothingElse)
{
    writeFile("music_volume = 20\n");
    const fs::path folder = file().parent_path();
    const auto make = [&](const std::string& name) {
        std::ofstream(folder / name) << "half a settings text";
        // Dated an hour back, so the file looks left over and not like a write still going on.
        // notes.txt gets the same age, so only its name can spare it.
        fs::last_write_time(folder / name, fs::last_write_time(folder / name) - std::chrono::hours(1));
    };
    make("settings.ini.k1LLed");
    make("notes.txt");
    startGame();
    EXPECT_FALSE(fs::exists(folder / "settings.ini.k1LLed"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_EQ(game->settings.musicVolume, 20);
}

TEST_F(SettingsKept, StartUpAlsoCleansBesideALinkedFilesTarget)
{
    const fs::path dotfiles = configHome / "dotfiles";
    fs::create_directories(dotfiles);
    fs::create_directories(file().parent_path());
    std::ofstream(dotfiles / "quendrath.ini") << "music_volume = 21\n";
    // A relative link is resolved from the folder it lies in, here configHome / "quendrath", so
    // ../dotfiles leads to the folder made above.
    fs::create_symlink("../dotfiles/quendrath.ini", file());
    // Two leftovers of the same age beside the target. Only the one that begins with the target's
    // own name, quendrath.ini, may go; the link's name, settings.ini, does not count there.
    for (const char* name : {"quendrath.ini.AbC123", "settings.ini.AbC123"}) {
        std::ofstream(dotfiles / name) << "half";
        fs::last_write_time(dotfiles / name, fs::last_write_time(dotfiles / name) - std::chrono::hours(1));
    }
    startGame();
    EXPECT_EQ(game->settings.musicVolume, 21);
    EXPECT_FALSE(fs::exists(dotfiles / "quendrath.ini.AbC123"));
    EXPECT_TRUE(fs::exists(dotfiles / "settings.ini.AbC123")) << "not the pattern of the file there";
}

}  // namespace
