// Another copy of the game holding the settings folder's lock (stopped, or stuck in its write)
// never freezes this one: the change waits a moment for the lock, then holds for the run with
// the on-screen notice and is written of itself once the lock is let go. And what is wrong in
// the file is said once, not again when a write reads the file to merge it.
#include <chrono>
#include <filesystem>

#include "settings/settings_file.h"
#include "support/settings_fixture.h"
#include "ui/texts.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

using SettingsLock = GameWithSettingsFile;

TEST_F(SettingsLock, HeldByAnotherCopyKeepsTheChangePendingWithoutFreezingTheGame)
{
#ifdef _WIN32
    GTEST_SKIP() << "the lock is a mutex there, which the thread that holds it may take again";
#else
    writeFile("music_volume = 20\n");
    startGame();
    frame();
    // The other copy's lock: flock on the folder, from a descriptor of its own.
    const int other = open(file().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    testing::internal::CaptureStderr();
    game->settings.musicVolume = 90;
    const auto before = std::chrono::steady_clock::now();
    frame();
    const auto waited = std::chrono::steady_clock::now() - before;
    // Frames go on while the lock is held; the change is not lost, only not yet kept.
    frame(30);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_LT(waited, std::chrono::seconds(2)) << "the frame waited for the lock";
    EXPECT_TRUE(game->settingsFile.unkept);
    EXPECT_EQ(game->settings.musicVolume, 90);
    EXPECT_TRUE(game->notice.shown());
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).settingsNotKeptNotice);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("lock"), std::string::npos) << errors;
    EXPECT_EQ(readFile(), "music_volume = 20\n");
    // Let go: a later try writes it, with nothing more pressed.
    close(other);
    frame(150);
    EXPECT_FALSE(game->settingsFile.unkept);
    EXPECT_NE(readFile().find("music_volume = 90\n"), std::string::npos) << readFile();
#endif
}

TEST_F(SettingsLock, WhatIsWrongInTheFileIsSaidOnceThoughAWriteReadsItAgain)
{
    writeFile("music_volume = 500\nnot a setting\n");
    testing::internal::CaptureStderr();
    startGame();
    frame();
    game->settings.soundVolume = 33;
    frame();
    game->settings.soundVolume = 34;
    frame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_NE(readFile().find("sound_volume = 34\n"), std::string::npos) << readFile();
}
