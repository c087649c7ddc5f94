// A save killed at any moment: a child process saves a new state over and over and is killed
// with SIGKILL after a random short delay. Whenever that falls, the slot must hold the old
// save or the new one, whole - never an empty, cut or mixed file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "play/save_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"

namespace {

std::vector<Sprite> frames(int count)
{
    return std::vector<Sprite>(static_cast<size_t>(count), Sprite{0, 0, 32, 48, nullptr});
}

// The state to save, without SDL: what Save reads is the hero, the map code and the elves.
void buildGame(Game& game)
{
    game.hero = buildHero(frames(10), frames(10), frames(8), frames(8), Sprite{0, 0, 32, 32, nullptr});
    game.hero.placeAt(412, 236);
    game.hero.hitPoints = 4;
    game.world.code.assign("02");
    const Animation walk = buildAnimation(frames(elfFrameCount), elfWalkDelay, elfFrameCount);
    game.elfA = buildMonster(walk, 123, 456);
    game.elfA.hitPoints = 2;
    game.elfB = buildMonster(walk, 654, 321);
    game.elfB.hitPoints = 0;
}

}  // namespace

TEST(InterruptedSave, AKilledSaveLeavesTheOldSaveOrTheNewOneWhole)
{
    DataTree tree;
    auto game = std::make_unique<Game>();
    buildGame(*game);
    SaveData data;
    data.heroX = game->hero.centreX();
    data.heroY = game->hero.centreY();
    data.mapCode = "02";
    data.heroHitPoints = 4;
    data.elfAX = 123;
    data.elfAY = 456;
    data.elfAHitPoints = 2;
    data.elfBX = 654;
    data.elfBY = 321;
    data.elfBHitPoints = 0;
    const std::string newSave = formatSave(data);
    const std::string oldSave = "316 304 01 10 75 440 5 200 200 5 ";
    ASSERT_NE(newSave, oldSave);

    std::mt19937 random(77);
    constexpr int kills = 1000;
    int oldSeen = 0;
    int newSeen = 0;
    for (int n = 0; n < kills; ++n) {
        tree.writeSave(oldSave);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                saveGame(*game);
            }
        }
        // From before the first write has begun to well into the saves.
        const int delay = std::uniform_int_distribution<int>(0, 1500)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";

        const std::string found = tree.readSave();
        ASSERT_TRUE(found == oldSave || found == newSave)
            << "kill " << n << " after " << delay << " us left \"" << found << "\"";
        (found == oldSave ? oldSeen : newSeen) += 1;
    }
    std::printf("interrupted saves: %d kills tried; the old save whole %d times, the new one %d times\n", kills,
                oldSeen, newSeen);
    // Kills that all fell before or all after the first rename would not have tested much.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

namespace {

using LeftBehind = GameFixture;

}  // namespace

TEST_F(LeftBehind, TemporariesThatKilledSavesLeftAreRemovedAtTheNextStart)
{
    DataTree tree;
    const std::filesystem::path folder = tree.data() / "save";
    // Saves killed with SIGKILL, as above, until one leaves its temporary file behind.
    tree.writeSave("316 304 01 10 75 440 5 200 200 5 ");
    auto saver = std::make_unique<Game>();
    buildGame(*saver);
    const auto temporaries = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            count += name.size() == 17 && name.rfind("save01.txt.", 0) == 0;
        }
        return count;
    };
    std::mt19937 random(5);
    for (int n = 0; n < 2000 && temporaries() == 0; ++n) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                saveGame(*saver);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_GT(temporaries(), 0) << "no kill fell inside a write";
    // Aged past any running write, beside files of other names and a fresh one of a running save.
    const auto age = [&](const std::filesystem::path& path) {
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    };
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        age(entry.path());
    }
    for (const char* name : {"autosave.txt.a1B2c3", "notes.txt", "save01.txt.bak"}) {
        std::ofstream(folder / name) << "x";
        age(folder / name);
    }
    std::ofstream(folder / "save02.txt.Fresh1") << "x";
    testing::internal::CaptureStderr();
    startGame();
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(temporaries(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "autosave.txt.a1B2c3"));
    EXPECT_NE(warnings.find("left behind by an interrupted save"), std::string::npos) << warnings;
    for (const char* name : {"save01.txt", "notes.txt", "save01.txt.bak", "save02.txt.Fresh1"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    }
}
