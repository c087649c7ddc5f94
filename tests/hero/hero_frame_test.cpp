// The hero, the route search and the warps through the real frame, on two maps of the test's own.
#include <sstream>

#include "support/game_fixture.h"

// Cells read as (column, row) in a failure's message.
static void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "(" << cell.column << ", " << cell.row << ")";
}

namespace {

constexpr int tile = 32;

struct Spot {
    int column, row, logic;
};

// A 25 x 17 map of one base tile, every cell free but the spots.
std::string fieldWith(int baseTile, std::initializer_list<Spot> spots)
{
    std::ostringstream text;
    text << "25 17\n";
    for (int row = 0; row < 17; ++row) {
        for (int column = 0; column < 25; ++column) {
            int logic = 0;
            for (const Spot& spot : spots) {
                if (spot.column == column && spot.row == row) {
                    logic = spot.logic;
                }
            }
            text << baseTile << " 0 " << logic << "  ";
        }
        text << '\n';
    }
    return text.str();
}

// Map 01 is bare (base tile 0, so the grey of the frame shows through), with a blocked cell
// right of the hero's start and a warp to 02 up-right of it. Map 02 is paved with tile 1,
// has a blocked cell of its own and a warp back to 01 in the same place. Both warps stand
// out of the elves' reach.
constexpr int blockedColumn = 12, blockedRow = 9;
constexpr int warpColumn = 11, warpRow = 7;

class HeroFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        tree->writeMap("01", fieldWith(0, {{blockedColumn, blockedRow, 1}, {warpColumn, warpRow, 3}}));
        tree->writeMap("02", fieldWith(1, {{3, 3, 1}, {warpColumn, warpRow, 2}}));
        startPlaying();
    }

    // A press at (x, y), released a frame later as a player's click is; then frames until the
    // hero stands again. Returns the number of frames it walked.
    int clickAndWalk(int x, int y)
    {
        click(x, y);
        frame();
        releaseMouse();
        int frames = 1;
        while (game->hero.facing != facingIdle && frames < 2000) {
            frame();
            ++frames;
        }
        return frames;
    }

    bool isWhite(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255; }
};

}  // namespace

TEST_F(HeroFrames, APressOnAFreeCellWalksTheRouteAndEndsIdleInTheGoalCellsCentre)
{
    ASSERT_EQ(game->hero.centreX(), 300);
    click(13 * tile + 5, 11 * tile + 20);
    frame();
    EXPECT_FALSE(game->input.live(Action::click));
    // Four columns right and two rows down: the two diagonals first, then straight on; the
    // blocked cell (12, 9) lies off that way.
    EXPECT_EQ(game->route, "3322");
    EXPECT_NE(game->hero.facing, facingIdle);
    releaseMouse();
    std::vector<Cell> cells{Cell{9, 9}};
    int frames = 1;
    while (game->hero.facing != facingIdle && frames < 2000) {
        frame();
        ++frames;
        if (game->hero.cell() != cells.back()) {
            cells.push_back(game->hero.cell());
        }
        // The marker stands in the goal cell, 11 pixels in, while the hero walks.
        if (game->hero.facing != facingIdle) {
            ASSERT_EQ(game->destinationMarker.x, 13 * tile + 11);
            ASSERT_EQ(game->destinationMarker.y, 11 * tile + 11);
        }
    }
    EXPECT_EQ(cells, (std::vector<Cell>{{9, 9}, {10, 10}, {11, 11}, {12, 11}, {13, 11}}));
    EXPECT_GT(frames, 40);
    EXPECT_EQ(game->hero.centreX(), 13 * tile + 16);
    EXPECT_EQ(game->hero.centreY(), 11 * tile + 16);
    frame(5);
    EXPECT_EQ(game->hero.centreX(), 13 * tile + 16);  // and stays there
}

TEST_F(HeroFrames, APressInTheHerosOwnCellWalksStraightToThePointer)
{
    // The hero's centre (300, 300) lies in cell (9, 9): 288..319 on both axes.
    click(315, 290);
    frame();
    EXPECT_TRUE(game->route.empty());
    EXPECT_NE(game->hero.facing, facingIdle);
    frame();
    const Sprite& marker = game->destinationMarker;
    ASSERT_GT(marker.w, 0);
    EXPECT_EQ(marker.x + marker.w / 2, 315);
    EXPECT_EQ(marker.y + marker.h / 2, 290);
    releaseMouse();
    for (int k = 0; k < 100 && game->hero.facing != facingIdle; ++k) {
        frame();
    }
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), 315);
    EXPECT_EQ(game->hero.centreY(), 290);
}

TEST_F(HeroFrames, APressOnABlockedCellStartsNothing)
{
    click(blockedColumn * tile + 10, blockedRow * tile + 10);
    frame();
    EXPECT_TRUE(game->input.cursorBlocked);
    EXPECT_EQ(game->cursors.shown, CursorKind::noWay);
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_TRUE(game->route.empty());
    frame(30);  // held: still nothing
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), 300);
    EXPECT_EQ(game->hero.centreY(), 300);

    moveMouse(blockedColumn * tile + 10, (blockedRow + 1) * tile + 10);
    frame();
    EXPECT_FALSE(game->input.cursorBlocked);
    EXPECT_EQ(game->cursors.shown, CursorKind::standard);
    EXPECT_EQ(game->hero.facing, facingIdle);  // the press was used up on the blocked cell
}

TEST_F(HeroFrames, TheRouteOverlayDrawsWhiteSegmentsFromTheCellOfThePress)
{
    // Route 22 from (9, 9): segments (304, 304)-(336, 304)-(368, 304). The hero covers
    // x 284..315 at first, so both segments' far ends are in sight.
    click(11 * tile + 10, 9 * tile + 10);
    frame();
    ASSERT_EQ(game->route, "22");
    frame();
    EXPECT_FALSE(isWhite(pixel(340, 304))) << describe(pixel(340, 304));

    keyDown(SDLK_t);
    frame();
    ASSERT_TRUE(game->state.routeOverlay);
    for (int x : {330, 340, 360, 368}) {
        EXPECT_TRUE(isWhite(pixel(x, 304))) << x << " " << describe(pixel(x, 304));
    }
    EXPECT_FALSE(isWhite(pixel(340, 300)));
    EXPECT_FALSE(isWhite(pixel(372, 304)));

    // The white stays the draw colour, so the frame after the last line is cleared in white:
    // on this bare map the clear colour is what shows. The frame after that is grey again,
    // without the overlay.
    releaseMouse();
    for (int k = 0; k < 100 && game->hero.facing != facingIdle; ++k) {
        frame();
    }
    frame();
    EXPECT_TRUE(isWhite(pixel(700, 100))) << describe(pixel(700, 100));
    frame();
    EXPECT_EQ(pixel(700, 100).r, 128);
    EXPECT_FALSE(isWhite(pixel(340, 304)));
}

TEST_F(HeroFrames, SpaceOnAWarpLoadsTheTargetMapInTheSameFrameAndOnlyOncePerPress)
{
    EXPECT_EQ(game->world.navGrid.at(3, 3), 0);
    clickAndWalk(warpColumn * tile + 16, warpRow * tile + 16);
    ASSERT_EQ(game->hero.cell(), (Cell{warpColumn, warpRow}));
    frame();
    EXPECT_TRUE(game->world.code.is("01"));

    keyDown(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->world.code.is("02"));
    EXPECT_EQ(game->world.map.base[0][0], 1);
    EXPECT_EQ(game->world.navGrid.at(3, 3), 1);
    EXPECT_EQ(game->world.navGrid.at(blockedColumn, blockedRow), 0);
    EXPECT_FALSE(game->input.live(Action::space));
    EXPECT_TRUE(game->input.of(Action::space).held) << "held on, but used up by the warp";
    EXPECT_EQ(game->hero.centreX(), warpColumn * tile + 16);  // the hero keeps its pixels

    // Held, with the key's repeats: the warp back on this map's warp cell waits.
    for (int k = 0; k < 10; ++k) {
        keyDown(SDLK_SPACE, true);
        frame();
    }
    EXPECT_TRUE(game->world.code.is("02"));

    keyUp(SDLK_SPACE);
    frame();
    keyDown(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->world.code.is("01"));
    EXPECT_EQ(game->world.map.base[0][0], 0);
    EXPECT_EQ(game->world.navGrid.at(3, 3), 0);
    EXPECT_EQ(game->world.navGrid.at(blockedColumn, blockedRow), 1);
}

TEST_F(HeroFrames, TheWarpPromptShowsBesideTheHeroOnlyOnAWarpCell)
{
    // Somewhere off any warp, the prompt's place shows no black text.
    const auto darkPixelsIn = [&](const Sprite& r) {
        int dark = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                const SDL_Color c = pixel(x, y);
                dark += (c.r < 60 && c.g < 60 && c.b < 60) ? 1 : 0;
            }
        }
        return dark;
    };
    clickAndWalk(warpColumn * tile + 16, (warpRow + 2) * tile + 16);
    frame();
    const Sprite away{game->hero.rect().x - 40, game->hero.rect().y - 20, game->warpPrompt.sprite.w, 16, nullptr};
    ASSERT_GT(away.w, 0);
    EXPECT_EQ(darkPixelsIn(away), 0);

    clickAndWalk(warpColumn * tile + 16, warpRow * tile + 16);
    frame();
    const Sprite hero = game->hero.rect();
    const Sprite& prompt = game->warpPrompt.sprite;
    EXPECT_EQ(prompt.x, hero.x - 40);
    EXPECT_EQ(prompt.y, hero.y - 20);
    // The rows above the hero's own picture: only the prompt's letters can be black there.
    EXPECT_GT(darkPixelsIn(Sprite{prompt.x, prompt.y, prompt.w, 16, nullptr}), 20);
}

TEST_F(HeroFrames, SpaceHeldBeforeTheHeroReachesAWarpFiresOnArrival)
{
    keyDown(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->input.live(Action::space));
    clickAndWalk(warpColumn * tile + 16, warpRow * tile + 16);
    EXPECT_TRUE(game->world.code.is("02"));
}

TEST_F(HeroFrames, APressOnABlockedCellWhileTheHeroWalksLeavesTheMarkerWhereItWas)
{
    const SDL_Color grey{128, 128, 128, 255};
    // Five cells straight down from (9, 9); the marker sits 11 pixels into the goal cell.
    const SDL_Rect marker{9 * tile + 11, 14 * tile + 11, 10, 10};
    const SDL_Rect besideTheBlockedCell{blockedColumn * tile + 11, blockedRow * tile + 11, 10, 10};
    click(9 * tile + 16, 14 * tile + 16);
    frame();
    releaseMouse();
    frame(10);  // 11 advances: 22 points into the 37 of the first line
    ASSERT_EQ(game->route, "44444");
    ASSERT_EQ(game->hero.facing, facingDown);
    ASSERT_EQ(game->hero.centreY(), 322);
    EXPECT_EQ(game->destinationMarker.x, marker.x);
    EXPECT_EQ(game->destinationMarker.y, marker.y);
    const SDL_Rect shown = boundsOfPixelsOtherThan(marker, grey);
    EXPECT_EQ(shown.w, 10);
    EXPECT_EQ(shown.h, 10);

    click(blockedColumn * tile + 10, blockedRow * tile + 10);
    frame();
    releaseMouse();
    ASSERT_TRUE(game->input.cursorBlocked);
    EXPECT_TRUE(game->route.empty());
    // The hero finishes the line it is on, with the marker still in the first goal cell.
    int walking = 0;
    while (game->hero.facing != facingIdle && walking < 100) {
        EXPECT_EQ(game->destinationMarker.x, marker.x);
        EXPECT_EQ(game->destinationMarker.y, marker.y);
        EXPECT_EQ(boundsOfPixelsOtherThan(marker, grey).w, 10);
        EXPECT_EQ(boundsOfPixelsOtherThan(besideTheBlockedCell, grey).w, 0);
        frame();
        ++walking;
    }
    EXPECT_GT(walking, 3);
    EXPECT_EQ(game->hero.centreX(), 304);
    EXPECT_EQ(game->hero.centreY(), 10 * tile + 16);
    // The frame of the arrival still shows the marker; the idle frame after it does not. A
    // press on a free cell then puts it in that cell.
    frame();
    EXPECT_EQ(boundsOfPixelsOtherThan(marker, grey).w, 0);
    click(6 * tile + 3, 10 * tile + 3);
    frame(2);
    releaseMouse();
    EXPECT_EQ(game->destinationMarker.x, 6 * tile + 11);
    EXPECT_EQ(game->destinationMarker.y, 10 * tile + 11);
}

// An idle frame rewinds all four walks, not only the one it shows: each walk that follows a
// stop shows its picture 0 for the first 7 frames, however far the walk before it had come.
TEST_F(HeroFrames, AWalkAfterAStopStartsOnPictureZeroInEveryDirection)
{
    struct Case {
        const char* name;
        int columnStep, rowStep;
        Animation Hero::*walk;
    };
    const Case cases[] = {
        {"right", 1, 0, &Hero::walkRight},
        {"left", -1, 0, &Hero::walkLeft},
        {"up", 0, -1, &Hero::walkUp},
        {"down", 0, 1, &Hero::walkDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Animation& walk = game->hero.*c.walk;
        // A walk of one cell, so this direction's pictures have run on; then a stop.
        Cell here = game->hero.cell();
        clickAndWalk((here.column + c.columnStep) * tile + 16, (here.row + c.rowStep) * tile + 16);
        ASSERT_EQ(game->hero.cell(), (Cell{here.column + c.columnStep, here.row + c.rowStep}));
        // Another cell the same way: the pictures shown after each of its first 8 frames.
        here = game->hero.cell();
        click((here.column + c.columnStep) * tile + 16, (here.row + c.rowStep) * tile + 16);
        std::vector<int> pictures;
        for (int k = 0; k < 8; ++k) {
            frame();
            if (k == 0) {
                releaseMouse();
            }
            ASSERT_NE(game->hero.facing, facingIdle);
            pictures.push_back(walk.frame);
        }
        EXPECT_EQ(pictures, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1}));
        for (int k = 0; k < 100 && game->hero.facing != facingIdle; ++k) {
            frame();
        }
    }
}

// A direct walk to a point 11 pixels to the right: a line of 12 points, an even number, so the
// last frame moves one point and ends the line on the pointer.
TEST_F(HeroFrames, ADirectWalkOnALineOfAnEvenNumberOfPointsEndsOnThePointer)
{
    click(311, 300);
    std::vector<int> xs;
    std::vector<int> facings;
    for (int k = 0; k < 8; ++k) {
        frame();
        if (k == 0) {
            releaseMouse();
        }
        xs.push_back(game->hero.centreX());
        facings.push_back(game->hero.facing);
        EXPECT_EQ(game->hero.centreY(), 300);
    }
    EXPECT_EQ(xs, (std::vector<int>{302, 304, 306, 308, 310, 311, 311, 311}));
    EXPECT_EQ(facings, (std::vector<int>{facingRight, facingRight, facingRight, facingRight, facingRight,
                                         facingIdle, facingIdle, facingIdle}));
}
