// Two copies of the game saving at once while a third reads the slot: each save writes a file
// of its own, so every read finds one whole save of one of them and no save fails.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "play/save_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

std::vector<Sprite> frames(int count)
{
    return std::vector<Sprite>(static_cast<size_t>(count), Sprite{0, 0, 32, 48, nullptr});
}

// A game to save, without SDL: what Save reads is the hero, the map code and the elves. The
// two copies differ in every number, and one has longer numbers than the other.
std::unique_ptr<Game> gameToSave(int seed)
{
    auto game = std::make_unique<Game>();
    game->hero = buildHero(frames(10), frames(10), frames(8), frames(8), Sprite{0, 0, 32, 32, nullptr});
    game->hero.placeAt(100 + seed, 200 + seed);
    game->hero.hitPoints = seed % 10;
    game->world.code.assign(seed == 1 ? "01" : "02");
    const Animation walk = buildAnimation(frames(elfFrameCount), elfWalkDelay, elfFrameCount);
    game->elfA = buildMonster(walk, 3 * seed, 4 * seed);
    game->elfB = buildMonster(walk, 5 * seed, 6 * seed);
    return game;
}

constexpr int savesEach = 400;

// A copy of the game in a process of its own: saves as fast as it can; the exit status is the
// number of saves that failed.
pid_t startSaver(int seed)
{
    const pid_t child = fork();
    if (child == 0) {
        auto game = gameToSave(seed);
        int failed = 0;
        for (int n = 0; n < savesEach; ++n) {
            failed += saveGame(*game) ? 0 : 1;
        }
        _exit(std::min(failed, 255));
    }
    return child;
}

}  // namespace

TEST(ConcurrentSaves, TwoGamesSavingAtOnceLeaveOneWholeSaveOfEitherInTheSlot)
{
    DataTree tree;
    const std::string saveOne = formatSave(captureSave(*gameToSave(1)));
    const std::string saveTwo = formatSave(captureSave(*gameToSave(12345)));
    const std::string before = "316 304 01 10 75 440 5 200 200 5 ";
    tree.writeSave(before);

    const pid_t one = startSaver(1);
    const pid_t two = startSaver(12345);
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    int reads = 0;
    int oneSeen = 0;
    int twoSeen = 0;
    std::string bad;
    int finished = 0;
    int failedSaves = 0;
    while (finished < 2) {
        const std::string found = tree.readSave();
        reads += 1;
        if (found == saveOne) {
            oneSeen += 1;
        } else if (found == saveTwo) {
            twoSeen += 1;
        } else if (found != before && bad.empty()) {
            bad = found;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, WNOHANG);
        if (ended == one || ended == two) {
            finished += 1;
            ASSERT_TRUE(WIFEXITED(status));
            failedSaves += WEXITSTATUS(status);
        }
    }
    std::printf("concurrent saves: %d saves each, %d reads: %d of the first, %d of the second\n", savesEach, reads,
                oneSeen, twoSeen);
    EXPECT_EQ(bad, "") << "a read found neither save whole";
    EXPECT_EQ(failedSaves, 0);
    const std::string last = tree.readSave();
    EXPECT_TRUE(last == saveOne || last == saveTwo) << last;
    // Nothing is left beside the slot.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(tree.data() / "save")) {
        (void)entry;
        entries += 1;
    }
    EXPECT_EQ(entries, 1);
}

TEST(ConcurrentSaves, ASaveHasThePermissionsOfANewFile)
{
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        DataTree tree;
        const mode_t old = umask(mask);
        const bool saved = saveGame(*gameToSave(3));
        umask(old);
        ASSERT_TRUE(saved);
        struct stat status {};
        ASSERT_EQ(stat((tree.data() / "save" / "save01.txt").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    }
}
