// A long run of seeded random play through the real frame function: several games in a row,
// some resumed with Load from the save the previous one wrote. After every single frame the
// things that must always hold are checked: one mode, the hero inside the window, hit points
// that move only by a blow, a restart or a load, and a navigation grid that matches the map.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "save/save_file.h"
#include "support/game_fixture.h"
#include "core/text_reader.h"

namespace {

// The soak is cut into shards that CTest runs side by side; each plays two games in a row,
// the second resumed with Load from the first one's save. QUENDRATH_SOAK_FRAMES lowers the
// total where frames are slow (the sanitizer build).
constexpr int shardCount = 4;
constexpr int gamesPerShard = 2;

long soakFrames()
{
    const char* value = std::getenv("QUENDRATH_SOAK_FRAMES");
    return value != nullptr ? std::max(4000L, std::atol(value)) : 100000L;
}

struct Counters {
    long frames = 0;
    int warps = 0;
    int exchanges = 0;
    int gameOvers = 0;
    int restarts = 0;
    int saves = 0;
    int loads = 0;
    int pauses = 0;
};

}  // namespace

class Soak : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    std::mt19937 random{20260518u + static_cast<unsigned>(GetParam())};
    Counters counts;
    bool spaceHeld = false;
    bool mouseHeld = false;
    int pressAge = 0;
    SaveData lastSave;
    bool haveSave = false;

    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    bool chance(int percent) { return roll(100) < percent; }

    void restartProcess()
    {
        TearDown();
        SetUp();
        startGame();
        spaceHeld = false;
        mouseHeld = false;
    }

    void press(int x, int y)
    {
        moveMouse(x, y);
        pressMouse();
        mouseHeld = true;
        pressAge = 0;
    }

    // The player's hand for one frame: events that go on the queue before the frame runs.
    void playInput()
    {
        if (mouseHeld && ++pressAge > roll(6)) {
            releaseMouse();
            mouseHeld = false;
        }
        const GameState& state = game->state;
        if (state.gameOver() && state.slotListOpen) {
            keyTap(SDLK_ESCAPE);  // a press held over Load when the game ended opened the slots
            return;
        }
        if (state.gameOver()) {
            // Space restarts; sometimes the player waits a little first.
            if (!spaceHeld && chance(10)) {
                keyDown(SDLK_SPACE);
                spaceHeld = true;
            } else if (spaceHeld && chance(30)) {
                keyUp(SDLK_SPACE);
                spaceHeld = false;
            }
            return;
        }
        if (state.paused) {
            pausedInput();
            return;
        }
        // The inventory freezes the world: a glance, then back to play.
        if (state.inventoryOpen && chance(5)) {
            keyTap(chance(50) ? SDLK_TAB : SDLK_i);
            return;
        }
        // A fight runs to its end only if the player mostly keeps still while it lasts; once
        // the elf of this map is dead, the player mostly heads for a warp.
        const Monster* elf = activeElf();
        if (elf != nullptr && inContact(elf->rect(), game->hero.rect()) && chance(97)) {
            return;
        }
        if (elf != nullptr && chance(3)) {
            seekElf();
            return;
        }
        if (elf == nullptr && chance(2)) {
            seekWarp();
            return;
        }
        const int action = roll(1000);
        if (action < 40) {
            moveMouse(roll(800), roll(600));  // anywhere, the HUD panel included
        } else if (action < 55) {
            press(roll(800), roll(600));
        } else if (action < 70) {
            seekWarp();
        } else if (action < 85) {
            seekElf();
        } else if (action < 95) {
            toggleSpace();
        } else if (action < 99) {
            keyTap(chance(50) ? SDLK_TAB : SDLK_i);  // the inventory freezes the world
        } else if (action < 103) {
            keyTap(SDLK_t);
        } else if (action < 106) {
            keyTap(SDLK_ESCAPE);
            counts.pauses += 1;
        } else if (action < 110) {
            keyTap(chance(50) ? SDLK_q : SDLK_RETURN);  // keys the game does not read in play
        } else if (action < 112) {
            pressMouse(SDL_BUTTON_RIGHT);
        }
        // Otherwise the hand rests and the hero walks on.
    }

    void keyTap(SDL_Keycode key)
    {
        keyDown(key);
        keyUp(key);
    }

    void toggleSpace()
    {
        if (spaceHeld) {
            keyUp(SDLK_SPACE);
        } else {
            keyDown(SDLK_SPACE, chance(20));
        }
        spaceHeld = !spaceHeld;
    }

    void pausedInput()
    {
        const MainMenu& menu = game->menu;
        const Button& save = menu.saveButton;
        const Button& exit = menu.exitButton;
        const int action = roll(100);
        if (game->state.slotListOpen) {
            slotListInput(action);
            return;
        }
        if (action < 25) {
            // Save: the slots open.
            press(save.normal.x + 1 + roll(save.normal.w - 2), save.normal.y + 1 + roll(save.normal.h - 2));
        } else if (action < 45) {
            keyTap(SDLK_ESCAPE);
        } else if (action < 60) {
            keyTap(SDLK_TAB);
        } else {
            // Anywhere but Exit, which would end the run, and Main menu and Load, which would
            // leave the game this player plays.
            int x = 0;
            int y = 0;
            do {
                x = roll(800);
                y = roll(600);
            } while (exit.hovered(x, y) || menu.titleButton.hovered(x, y) || menu.loadButton.hovered(x, y));
            if (chance(50)) {
                press(x, y);
            } else {
                moveMouse(x, y);
            }
        }
    }

    // In Save's list: slot 1 (and Yes when it asks), No, or Esc. Once the slot is written the
    // menu closes, and the slot must hold exactly this state.
    void slotListInput(int action)
    {
        const SlotList& list = game->slotList;
        const auto pressOn = [&](const Sprite& area) {
            press(area.x + 1 + roll(area.w - 2), area.y + 1 + roll(area.h - 2));
        };
        const auto expectSave = [&] {
            lastSave.heroX = game->hero.centreX();
            lastSave.heroY = game->hero.centreY();
            lastSave.mapCode = game->world.code.text().substr(0, 2);
            lastSave.heroHitPoints = game->hero.hitPoints;
            pendingSaveCheck = true;
        };
        if (mouseHeld) {
            releaseMouse();
            mouseHeld = false;
        } else if (action < 60 && list.confirming < 0) {
            pressOn(slotRowArea(list, 0));
            if (list.rows[0].summary.state == SlotSummary::State::empty) {
                expectSave();
            }
        } else if (action < 80 && list.confirming >= 0) {
            pressOn(list.answers.yes.normal);
            expectSave();
        } else if (action < 90 && list.confirming >= 0) {
            pressOn(list.answers.no.normal);
        } else {
            keyTap(SDLK_ESCAPE);
        }
    }

    // A walk to a warp cell of the map on screen, then Space once it stands there.
    void seekWarp()
    {
        const TileMap& map = game->world.map;
        std::vector<Cell> warps;
        for (int row = 0; row < map.rowCount && row < gridRows; ++row) {
            for (int column = 0; column < map.columnCount && column < gridColumns; ++column) {
                if (map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)] >= logicFirstWarp) {
                    warps.push_back(Cell{column, row});
                }
            }
        }
        if (warps.empty()) {
            return;
        }
        const Cell target = warps[static_cast<size_t>(roll(static_cast<int>(warps.size())))];
        press(target.column * map.tileWidth() + map.tileWidth() / 2, target.row * map.tileHeight() + map.tileHeight() / 2);
        if (spaceHeld) {
            keyUp(SDLK_SPACE);
            spaceHeld = false;
        }
    }

    // A walk toward the elf of this map, so that fights happen and run to their end.
    const Monster* activeElf() const
    {
        const Monster* elf = game->world.code.is("01") ? &game->elfA : game->world.code.is("02") ? &game->elfB : nullptr;
        return elf != nullptr && elf->alive() ? elf : nullptr;
    }

    void seekElf()
    {
        const Monster* elf = activeElf();
        if (elf == nullptr) {
            return;
        }
        const Sprite r = elf->rect();
        const int x = std::clamp(r.x + r.w / 2, 0, 799);
        const int y = std::clamp(r.y + r.h / 2, 0, hudTop - 1);
        press(x, y);
    }

    bool pendingSaveCheck = false;

    struct Before {
        bool inMenu;
        bool gameOver;
        int heroHitPoints;
        int elfAHitPoints;
        int elfBHitPoints;
        std::string code;
    };

    Before snapshot() const
    {
        return Before{game->state.inTitle(), game->state.gameOver(), game->hero.hitPoints, game->elfA.hitPoints,
                      game->elfB.hitPoints, game->world.code.text()};
    }

    // Everything that must hold at the end of every frame.
    void checkFrame(const Before& before, long frameNumber)
    {
        const GameState& state = game->state;
        const int modes = int(state.inTitle()) + int(state.playing()) + int(state.gameOver());
        ASSERT_EQ(modes, 1) << "frame " << frameNumber << ": menu " << state.inTitle() << ", play " << state.playing()
                            << ", game over " << state.gameOver();

        const int x = game->hero.centreX();
        const int y = game->hero.centreY();
        ASSERT_TRUE(x >= 0 && x < 800 && y >= 0 && y < 600)
            << "frame " << frameNumber << ": hero centre (" << x << ", " << y << ") left the window";

        const int now = game->hero.hitPoints;
        if (now != before.heroHitPoints) {
            const bool loaded = before.inMenu && !state.inTitle();
            // Space held when the last hit point goes restarts in that same frame: the blow,
            // the game over and the restart all fall into one frame.
            const bool sameFrameGameOver = before.heroHitPoints == 1 && !before.gameOver;
            const bool restarted = (before.gameOver || sameFrameGameOver) && !state.gameOver() && now == 10 &&
                                   game->world.code.is("01") && game->elfA.hitPoints == elfStartHitPoints &&
                                   game->elfB.hitPoints == elfStartHitPoints;
            if (restarted && sameFrameGameOver) {
                counts.exchanges += 1;
                counts.gameOvers += 1;
            }
            // A blow costs the hero one and the elf it fights one, in the same frame.
            const bool blow = now == before.heroHitPoints - 1 &&
                              ((game->elfA.hitPoints == before.elfAHitPoints - 1 && before.code == "01") ||
                               (game->elfB.hitPoints == before.elfBHitPoints - 1 && before.code == "02"));
            ASSERT_TRUE(loaded || restarted || blow) << "frame " << frameNumber << ": hit points " << before.heroHitPoints
                                                     << " -> " << now;
            counts.exchanges += blow ? 1 : 0;
            counts.restarts += restarted ? 1 : 0;
        } else if (before.gameOver && !state.gameOver()) {
            counts.restarts += 1;  // a restart from 10 to 10 cannot happen, but count it anyway
        }
        if (!before.gameOver && state.gameOver()) {
            counts.gameOvers += 1;
        }
        if (state.playing() && !before.inMenu && game->world.code.text() != before.code && !before.gameOver) {
            counts.warps += 1;
        }

        const TileMap& map = game->world.map;
        for (int row = 0; row < map.rowCount && row < gridRows; ++row) {
            for (int column = 0; column < map.columnCount && column < gridColumns; ++column) {
                const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
                ASSERT_EQ(game->world.navGrid.at(column, row), logic < logicFirstWarp ? logic : 0)
                    << "frame " << frameNumber << ": grid cell (" << column << ", " << row << ") of map "
                    << game->world.code.text();
            }
        }

        if (pendingSaveCheck && !state.paused) {
            pendingSaveCheck = false;
            SaveData written;
            std::string text;
            ASSERT_TRUE(readTextFile(slotFilePath(game->saveFolder, 1), text)) << "frame " << frameNumber << ": no save after Save";
            parseSave(text, written);
            EXPECT_EQ(written.heroX, lastSave.heroX) << "frame " << frameNumber;
            EXPECT_EQ(written.heroY, lastSave.heroY) << "frame " << frameNumber;
            EXPECT_EQ(written.mapCode, lastSave.mapCode) << "frame " << frameNumber;
            EXPECT_EQ(written.heroHitPoints, lastSave.heroHitPoints) << "frame " << frameNumber;
            counts.saves += 1;
            haveSave = true;
        }
    }

    // Runs frames with random input until the game has had `frames` of them.
    void play(long frames)
    {
        for (long n = 0; n < frames; ++n) {
            playInput();
            const Before before = snapshot();
            frame();
            counts.frames += 1;
            checkFrame(before, counts.frames);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(game->state.running) << "frame " << counts.frames << ": the game stopped";
        }
    }

    void leaveMenu(const Button& button) { leaveMenuAt(button.normal); }

    void leaveMenuAt(const Sprite& area)
    {
        moveMouse(area.x + 5, area.y + 5);
        frame();
        pressMouse();
        const Before before = snapshot();
        frame();
        releaseMouse();
        counts.frames += 2;
        checkFrame(before, counts.frames);
    }
};

TEST_P(Soak, RandomPlayKeepsEveryRuleFrameAfterFrame)
{
    DataTree tree;
    startGame();
    const long perGame = soakFrames() / (shardCount * gamesPerShard);
    for (int gameNumber = 0; gameNumber < gamesPerShard; ++gameNumber) {
        if (gameNumber > 0) {
            restartProcess();
        }
        if (gameNumber > 0 && haveSave) {
            const SaveData expected = lastSave;
            leaveMenu(game->menu.loadButton);
            ASSERT_TRUE(game->state.slotListOpen) << "Load with a save did not open the slots";
            leaveMenuAt(slotRowArea(game->slotList, 1));  // slot 1, under the autosave
            ASSERT_TRUE(game->state.playing()) << "Load of the previous game's save did not start play";
            EXPECT_EQ(game->hero.centreX(), expected.heroX);
            EXPECT_EQ(game->hero.centreY(), expected.heroY);
            EXPECT_EQ(game->hero.hitPoints, expected.heroHitPoints);
            EXPECT_EQ(game->world.code.text(), expected.mapCode);
            counts.loads += 1;
        } else {
            leaveMenu(game->menu.newGameButton);
            ASSERT_TRUE(game->state.playing());
        }
        ASSERT_NO_FATAL_FAILURE(play(perGame));
    }
    // The last game ends as a player ends it: Esc, then Exit.
    if (game->state.gameOver()) {
        keyDown(SDLK_SPACE);
        frame();
    }
    if (!game->state.paused) {
        keyTap(SDLK_ESCAPE);
        frame();
    }
    ASSERT_TRUE(game->state.paused);
    // The settings panel (or the key bindings page in its place) that random presses on the
    // gear and its entries may have left open lies over the menu: F2 closes it.
    if (game->state.settingsOpen) {
        keyTap(SDLK_F2);
        frame();
    }
    const Button& exit = game->menu.exitButton;
    moveMouse(exit.normal.x + 5, exit.normal.y + 5);
    frame();
    pressMouse();
    frame();
    EXPECT_FALSE(game->state.running);

    std::printf("soak shard %d: %ld frames soaked in %d games; %d warps, %d exchanges of blows, %d game overs, "
                "%d restarts, %d pauses, %d saves, %d loads\n",
                GetParam(), counts.frames, gamesPerShard, counts.warps, counts.exchanges, counts.gameOvers,
                counts.restarts, counts.pauses, counts.saves, counts.loads);
    EXPECT_GE(counts.frames, perGame * gamesPerShard);
    // Random play that never reached these would not have tested them. A shortened soak is
    // too short for every shard to find a warp and a fight.
    EXPECT_GT(counts.saves, 0);
    EXPECT_GT(counts.loads, 0);
    if (perGame >= 10000) {
        EXPECT_GT(counts.warps, 0);
        EXPECT_GT(counts.exchanges, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, shardCount));
