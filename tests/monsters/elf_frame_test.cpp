// The elves in the real frame: which one the current map wakes, and what the world step does
// with it.
#include <sstream>

#include "play/elf_step.h"
#include "support/game_fixture.h"

namespace {

std::string openField()
{
    std::ostringstream text;
    text << "25 17\n";
    for (int cell = 0; cell < 25 * 17; ++cell) {
        text << "1 0 0 ";
    }
    return text.str();
}

class ElfFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        tree = std::make_unique<DataTree>(DataTree::Maps::own);
        for (const char* code : {"01", "02", "03", "11"}) {
            tree->writeMap(code, openField());
        }
        startGame();
        startNewGame();
        frame();
    }
    void TearDown() override
    {
        GameFixture::TearDown();
        tree.reset();
    }
    std::unique_ptr<DataTree> tree;
};

}  // namespace

TEST_F(ElfFrames, ElfAIsSteppedOnMapOneOnlyAndElfBOnMapTwoOnly)
{
    struct Case {
        const char* code;
        bool aMoves;
        bool bMoves;
    };
    const Case cases[] = {{"01", true, false}, {"02", false, true}, {"03", false, false}, {"11", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        changeMap(game->world, c.code);
        ASSERT_EQ(game->world.code.text(), c.code);
        game->elfA.placeAt(elfAStartX, elfAStartY);
        game->elfB.placeAt(elfBStartX, elfBStartY);
        game->elfA.chasing = false;
        game->elfB.chasing = false;
        // Within reach of both: about 80 and 115 pixels from elf A, 40 and 130 from elf B.
        game->hero.placeAt(160, 340);
        frame(5);
        const bool aMoved = game->elfA.x != elfAStartX || game->elfA.y != elfAStartY;
        const bool bMoved = game->elfB.x != elfBStartX || game->elfB.y != elfBStartY;
        EXPECT_EQ(aMoved, c.aMoves);
        EXPECT_EQ(bMoved, c.bMoves);
        EXPECT_EQ(game->elfA.chasing, c.aMoves);
        EXPECT_EQ(game->elfB.chasing, c.bMoves);
        if (c.aMoves) {
            EXPECT_EQ(game->elfA.x, elfAStartX + 5);
            EXPECT_EQ(game->elfA.y, elfAStartY - 5);
        }
        EXPECT_EQ(game->hero.hitPoints, 10);
    }
}

TEST_F(ElfFrames, AContactCountKeptOnAnotherMapBringsTheBlowOnTheFirstFrameBack)
{
    game->hero.placeAt(elfAStartX, elfAStartY);
    frame(24);
    ASSERT_EQ(game->elfA.hitTimer, 24);
    ASSERT_EQ(game->hero.hitPoints, 10);
    changeMap(game->world, "03");
    frame(40);
    EXPECT_EQ(game->elfA.hitTimer, 24);
    changeMap(game->world, "01");
    frame();
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->elfA.hitPoints, 4);
    EXPECT_EQ(game->elfA.hitTimer, 0);
}

TEST_F(ElfFrames, NeitherOverlayLetsTheElfMoveOrFight)
{
    game->hero.placeAt(elfAStartX, elfAStartY);
    game->elfA.hitTimer = 24;
    for (const char* which : {"inventory", "pause"}) {
        SCOPED_TRACE(which);
        game->state.inventoryOpen = std::string(which) == "inventory";
        game->state.paused = std::string(which) == "pause";
        frame(30);
        EXPECT_EQ(game->elfA.hitTimer, 24);
        EXPECT_EQ(game->hero.hitPoints, 10);
    }
    game->state.inventoryOpen = false;
    game->state.paused = false;
    frame();
    EXPECT_EQ(game->hero.hitPoints, 9);
}

TEST_F(ElfFrames, ADeadElfStaysWhereItFellAndTakesNoPart)
{
    game->hero.placeAt(elfAStartX, elfAStartY);
    game->elfA.hitPoints = 1;
    game->elfA.hitTimer = 24;
    frame();
    ASSERT_EQ(game->elfA.hitPoints, 0);
    ASSERT_EQ(game->hero.hitPoints, 9);
    // Out of contact and in reach: a living elf would follow.
    game->hero.placeAt(elfAStartX + 100, elfAStartY - 50);
    frame(50);
    EXPECT_EQ(game->elfA.x, elfAStartX);
    EXPECT_EQ(game->elfA.y, elfAStartY);
    game->hero.placeAt(elfAStartX, elfAStartY);
    frame(50);
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->elfA.hitTimer, 0);
}
