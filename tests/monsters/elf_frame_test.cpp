// The elves in the real frame: which one the current map wakes, and what the world step does
// with it.
#include "play/elf_step.h"
#include "support/game_fixture.h"
#include "support/test_maps.h"

namespace {

constexpr SDL_Color grey{128, 128, 128, 255};

class ElfFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        for (const char* code : {"01", "02", "03", "11"}) {
            tree->writeMap(code, openField());
        }
        startPlaying();
    }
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

// The elf is drawn before its chase step: each frame's picture stands where the previous step
// left the elf, so the frame in which the chase begins still shows it at its start.
TEST_F(ElfFrames, TheElfIsDrawnWhereItsPreviousStepLeftIt)
{
    tree->writeMap("01", bareField());
    changeMap(game->world, "01");
    Monster& elf = game->elfA;
    // Around the elf's start, clear of the hero and the panel.
    const SDL_Rect around{elfAStartX - 30, elfAStartY - 40, 100, 100};
    game->hero.placeAt(600, 100);  // out of reach: the elf stands
    frame(2);
    ASSERT_FALSE(elf.chasing);
    const SDL_Rect standing = boundsOfPixelsOtherThan(around, grey);
    ASSERT_GT(standing.w, 0);
    ASSERT_EQ(elf.x, elfAStartX);

    // The hero's corner 100 to the right and 60 up: the elf walks up-right, one pixel a frame
    // on each axis.
    game->hero.placeAt(elfAStartX + 100 + 16, elfAStartY - 60 + 24);
    ASSERT_EQ(game->hero.rect().x, elfAStartX + 100);
    std::vector<SDL_Rect> drawn;
    std::vector<int> xs;
    for (int k = 0; k < 3; ++k) {
        frame();
        drawn.push_back(boundsOfPixelsOtherThan(around, grey));
        xs.push_back(elf.x);
    }
    EXPECT_EQ(xs, (std::vector<int>{elfAStartX + 1, elfAStartX + 2, elfAStartX + 3}));
    // Each picture shows the position before that frame's step. Picture 0 stays for the first
    // 11 advances, so only the place changes.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(drawn[static_cast<size_t>(k)].x, standing.x + k);
        EXPECT_EQ(drawn[static_cast<size_t>(k)].y, standing.y - k);
        EXPECT_EQ(drawn[static_cast<size_t>(k)].w, standing.w);
        EXPECT_EQ(drawn[static_cast<size_t>(k)].h, standing.h);
    }
}

// The elf step comes after the warp: a hero that warps onto map 02 meets its elf in the very
// frame of the warp, and the panel of that frame shows the blow.
TEST_F(ElfFrames, AHeroThatWarpsOntoMapTwoMeetsItsElfInTheSameFrame)
{
    constexpr int warpColumn = 11, warpRow = 7;
    tree->writeMap("01", bareField(warpColumn, warpRow, 3));  // 3 leads to map 02
    tree->writeMap("02", bareField());
    changeMap(game->world, "01");
    game->hero.placeAt(warpColumn * 32 + 16, warpRow * 32 + 16);
    const Sprite hero = game->hero.rect();
    // Elf B's left edge on the hero's right edge: in contact, one frame short of a blow. Elf A
    // is far out of reach on map 01.
    game->elfB.placeAt(hero.x + hero.w, hero.y);
    game->elfB.hitTimer = 24;
    frame();
    ASSERT_TRUE(game->world.code.is("01"));
    ASSERT_EQ(game->elfB.hitTimer, 24);
    ASSERT_EQ(game->hero.hitPoints, 10);

    keyDown(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->world.code.is("02"));
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->elfB.hitPoints, 4);
    EXPECT_EQ(game->elfB.hitTimer, 0);
    EXPECT_EQ(game->hud.lifeBar.w, 90);
    EXPECT_EQ(game->elfA.x, elfAStartX);
    EXPECT_EQ(game->elfA.y, elfAStartY);
    // Elf B is drawn in that frame, beside the hero (below the warp prompt's line).
    const SDL_Rect elfPlace{hero.x + hero.w, hero.y + 6, 32, 42};
    EXPECT_GT(boundsOfPixelsOtherThan(elfPlace, grey).w, 0);
}
