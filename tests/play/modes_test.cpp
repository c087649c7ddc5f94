// Every change of mode, from every mode to every mode it leads to, through the real frame where a
// player makes it: each leaves the state its mode expects, however much the game before it left
// lying abou
#include <functional>

#include "play/modes.h"
#include "play/save_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"

namespace {

// A game in the middle of things: on the elf wood, hurt, walking a route with the overlay on,
// the marker placed, an elf chasing and counting towards a blow, a flash showing.
void leaveThingsLyingAbout(Game& game)
{
    ASSERT_TRUE(warpToMap(game.world, "02"));
    game.hero.placeAt(400, 200);
    game.hero.hitPoints = 4;
    game.hero.lineTo(480, 200);
    game.hero.routeIndex = 1;
    game.hero.lineStep = 6;
    game.route = "222";
    game.markerPlaced = true;
    game.lastClick = LastClick{true, Cell{12, 6}, Cell{15, 6}};
    game.state.routeOverlay = true;
    game.elfA.placeAt(10, 10);
    game.elfA.hitPoints = 3;
    game.elfB.hitPoints = 2;
    game.elfB.hitTimer = 17;
    game.elfB.chasing = true;
    game.elfA.hitTimer = 9;
    game.feedback.heroFlash = 5;
    game.feedback.veilFrames = 7;
}

void expectNothingOpen(const Game& game, const std::string& name)
{
    EXPECT_FALSE(game.state.paused) << name;
    EXPECT_FALSE(game.state.inventoryOpen) << name;
    EXPECT_FALSE(game.state.slotListOpen) << name;
}

void expectOnTheirStarts(const Game& game, const std::string& name)
{
    EXPECT_EQ(game.world.code.text(), "01") << name;
    EXPECT_EQ(game.hero.centreX(), heroStartX) << name;
    EXPECT_EQ(game.hero.centreY(), heroStartY) << name;
    EXPECT_EQ(game.hero.hitPoints, 10) << name;
    EXPECT_EQ(game.hero.facing, facingIdle) << name;
    EXPECT_EQ(game.elfA.x, elfAStartX) << name;
    EXPECT_EQ(game.elfA.y, elfAStartY) << name;
    EXPECT_EQ(game.elfB.x, elfBStartX) << name;
    EXPECT_EQ(game.elfB.y, elfBStartY) << name;
    EXPECT_EQ(game.elfA.hitPoints, elfStartHitPoints) << name;
    EXPECT_EQ(game.elfB.hitPoints, elfStartHitPoints) << name;
    EXPECT_EQ(game.elfA.hitTimer, 0) << name;
    EXPECT_EQ(game.elfB.hitTimer, 0) << name;
}

// Play as it begins: nothing walking, nothing chasing, nothing of an earlier game on screen.
void expectStillWorld(const Game& game, const std::string& name)
{
    EXPECT_EQ(game.hero.facing, facingIdle) << name;
    EXPECT_TRUE(game.hero.pathX.empty()) << name;
    EXPECT_EQ(game.hero.routeIndex, 0) << name;
    EXPECT_TRUE(game.route.empty()) << name;
    EXPECT_FALSE(game.markerPlaced) << name;
    EXPECT_FALSE(game.lastClick.made) << name;
    EXPECT_FALSE(game.elfA.chasing) << name;
    EXPECT_FALSE(game.elfB.chasing) << name;
    EXPECT_EQ(game.elfA.hitTimer, 0) << name;
    EXPECT_EQ(game.elfB.hitTimer, 0) << name;
    EXPECT_EQ(game.feedback.heroFlash, 0) << name;
    EXPECT_EQ(game.feedback.veilFrames, 0) << name;
}

const char* const savedGame = "176 112 02 6 75 440 5 300 300 4 ";

}  // namespace

class Modes : public GameInOwnTree {
protected:
    // From play to the game-over screen as the elf of the map, put on the hero, deals the last
    // blow; a walk in progress goes on.
    void loseTheLastHitPoint()
    {
        Monster& elf = game->world.code.text() == "02" ? game->elfB : game->elfA;
        game->hero.hitPoints = 1;
        elf.placeAt(game->hero.rect().x, game->hero.rect().y);
        elf.hitTimer = elf.hitInterval - 1;
        frame();
    }

    void backToTitleFromPlay()
    {
        leaveThingsLyingAbout(*game);
        game->state.paused = true;
        game->state.inventoryOpen = true;
        returnToTitle(*game);
        frame();
    }
};

TEST_F(Modes, EveryChangeLeavesTheStateItsModeExpects)
{
    using Step = std::function<void()>;
    using Check = std::function<void(const std::string&)>;
    const Check newGame = [this](const std::string& name) {
        EXPECT_EQ(game->state.mode, Mode::playing) << name;
        expectNothingOpen(*game, name);
        expectOnTheirStarts(*game, name);
        expectStillWorld(*game, name);
    };
    const Check loaded = [this](const std::string& name) {
        EXPECT_EQ(game->state.mode, Mode::playing) << name;
        expectNothingOpen(*game, name);
        expectStillWorld(*game, name);
        EXPECT_EQ(formatSave(captureSave(*game)), savedGame) << name;
    };
    struct Change {
        const char* name;
        Mode from;
        Step reach;   // from start-up to the mode the change leaves, as a player gets there
        Step change;  // the change, as a player makes it
        Mode to;
        Check expect;
    };
    const Change changes[] = {
        {"the first New game of the run", Mode::title, [] {},
         [this] { startNewGame(); }, Mode::playing, newGame},
        {"New game after a game left for the title", Mode::title,
         [this] {
             startNewGame();
             frame();
             backToTitleFromPlay();
         },
         [this] { startNewGame(); }, Mode::playing, newGame},
        {"Load in the main menu", Mode::title, [this] { writeSlot(1, savedGame); },
         [this] { loadFromSlot(1); }, Mode::playing, loaded},
        {"Load in the main menu after a game left for the title", Mode::title,
         [this] {
             writeSlot(1, savedGame);
             startNewGame();
             frame();
             backToTitleFromPlay();
         },
         [this] { loadFromSlot(1); }, Mode::playing, loaded},
        {"the last hit point lost", Mode::playing,
         [this] {
             startNewGame();
             frame();
         },
         [this] { loseTheLastHitPoint(); }, Mode::gameOver,
         [this](const std::string& name) {
             EXPECT_EQ(game->hero.hitPoints, 0) << name;
             expectNothingOpen(*game, name);
             EXPECT_EQ(game->audio.soundsPlayed[static_cast<size_t>(PlaySound::defeat)], 1) << name;
         }},
        {"Main menu from the pause menu over the inventory", Mode::playing,
         [this] {
             startNewGame();
             frame(100);  // the ambience has come in
         },
         [this] { backToTitleFromPlay(); }, Mode::title,
         [this](const std::string& name) {
             expectNothingOpen(*game, name);
             EXPECT_TRUE(game->state.musicStarted) << name << ": the title's music plays again";
             EXPECT_EQ(game->audio.ambience, Ambience::none) << name;
             // What was left is kept, as leaving play keeps i
             ASSERT_TRUE(slotExists(autosaveSlot)) << name;
             EXPECT_EQ(readSlot(autosaveSlot), "400 200 02 4 10 10 3 200 200 2 ") << name;
         }},
        {"Space on the game-over screen", Mode::gameOver,
         [this] {
             startNewGame();
             frame();
             leaveThingsLyingAbout(*game);
             loseTheLastHitPoint();
         },
         [this] {
             keyDown(SDLK_SPACE);
             frame();
             keyUp(SDLK_SPACE);
         },
         Mode::playing,
         [this](const std::string& name) {
             expectNothingOpen(*game, name);
             expectOnTheirStarts(*game, name);
             // A restart resets only what a new game needs: the route and the overlay stay.
             EXPECT_EQ(game->route, "222") << name;
             EXPECT_TRUE(game->state.routeOverlay) << name;
         }},
        {"Load on the game-over screen", Mode::gameOver,
         [this] {
             writeSlot(1, savedGame);
             startNewGame();
             frame();
             leaveThingsLyingAbout(*game);
             loseTheLastHitPoint();
             frame();
         },
         [this] { loadFromSlot(1); }, Mode::playing, loaded},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        startGame();
        c.reach();
        ASSERT_EQ(game->state.mode, c.from);
        c.change();
        ASSERT_EQ(game->state.mode, c.to);
        c.expect(c.name);
        // The mode holds on the frames after the change, with no key or click.
        frame(3);
        EXPECT_EQ(game->state.mode, c.to);
        std::error_code ignored;
        for (int slot = autosaveSlot; slot <= playerSlotCount; ++slot) {
            std::filesystem::remove(slotFilePath(game->saveFolder, slot), ignored);
        }
        endGame();
        game = std::make_unique<Game>();
    }
}
