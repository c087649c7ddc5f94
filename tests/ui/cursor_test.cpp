// Which pointer a playing frame leaves, through the real frame on a map of the test's own.
#include <array>
#include <sstream>
#include <vector>

#include "support/game_fixture.h"

namespace {

// A cell whose logic value is set by the test; column and row count from 0.
struct LogicCell {
    int column;
    int row;
    int value;
};

// A map of grass (tile 1) that is free everywhere but in the cells given.
std::string mapText(int columns, int rows, const std::vector<LogicCell>& cells)
{
    std::ostringstream text;
    text << columns << ' ' << rows << '\n';
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int value = 0;
            // Cells not in the list stay 0, and if one is listed twice the later entry wins.
            for (const LogicCell& cell : cells) {
                if (cell.column == column && cell.row == row) {
                    value = cell.value;
                }
            }
            // Three numbers a cell, of which only the last, the logic value, varies.
            text << "1 0 " << value << "  ";
        }
        text << '\n';
    }
    return text.str();
}

// Cells are 32 pixels; the centre of a cell is where the pointer goes.
int centre(int cell) { return cell * 32 + 16; }

// The centre of this cell is the pixel (20 * 32 + 16, 2 * 32 + 16) = (656, 80).
constexpr int blockedColumn = 20;
constexpr int blockedRow = 2;
// The elf used over the blocked cell: far out of the hero's reach, so it stands still.
constexpr int elfX = blockedColumn * 32;
constexpr int elfY = blockedRow * 32;
constexpr int elfW = 32;
// One and a half cells: from y 64 the elf reaches down to 111, into the row below. That row is
// blocked too, so a pointer just under the elf at y 112 is still over a blocked cell.
constexpr int elfH = 48;

// A started game on two small maps, with one blocked column piece, three warp cells and elves of a
// known size, so that each pointer position in the tests has one expected cursor.
class PointerChoice : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        // Nineteen rows: the two under the panel are the ones the pointer test reads there.
        tree->writeMap("01", mapText(25, 19,
                                     {{blockedColumn, blockedRow, 1},
                                      {blockedColumn, blockedRow + 1, 1},
                                      {12, 5, 2},
                                      {13, 5, 3},
                                      {14, 5, 9},
                                      {6, 17, 1}}));
        // Free everywhere, so that on this map no blocked cell can influence the cursor.
        tree->writeMap("02", mapText(25, 17, {}));
        startPlaying();
        // The elves' size is fixed here so that their edges are known whatever the pictures.
        for (Monster* elf : {&game->elfA, &game->elfB}) {
            // Every frame gets the size, so the edges do not depend on which picture the animation
            // has reached.
            for (Sprite& f : elf->animation.frames) {
                f.w = elfW;
                f.h = elfH;
            }
        }
    }
};

}  // namespace

// Each case sets up the elves and the flags, moves the pointer, runs one frame and reads two
// results: the cursor shown and the blocked flag. They are separate: over a living elf on a
// blocked cell the attack cursor is shown while the flag stays true.
TEST_F(PointerChoice, TheLastCursorSetInAFrameIsTheOneShown)
{
    // Which elf stands at the blocked cell, and whether it lives; elf B belongs to the other map,
    // so here it must not count.
    enum class Elf { none, livingA, deadA, livingB };
    struct Case {
        const char* name;
        int x;
        int y;
        Elf elf;
        bool inventoryOpen;
        bool paused;
        CursorKind shown;
        bool blocked;
    };
    const int over = centre(blockedColumn);
    // The elf covers x 640 to 671 and y 64 to 111, both ends included. So (671, 111) still
    // attacks, x 672 is already the free column 21, and y 112 falls in the blocked row 3. The
    // panel cases use y 17 * 32 + 5 = 549, inside row 17.
    const Case cases[] = {
        {"free cell", centre(8), centre(8), Elf::none, false, false, CursorKind::standard, false},
        {"warp cell 2", centre(12), centre(5), Elf::none, false, false, CursorKind::standard, false},
        {"warp cell 3", centre(13), centre(5), Elf::none, false, false, CursorKind::standard, false},
        {"warp cell 9", centre(14), centre(5), Elf::none, false, false, CursorKind::standard, false},
        {"blocked cell", over, centre(blockedRow), Elf::none, false, false, CursorKind::noWay, true},
        {"blocked cell under the panel", centre(6), 17 * 32 + 5, Elf::none, false, false, CursorKind::noWay, true},
        {"free cell under the panel", centre(7), 17 * 32 + 5, Elf::none, false, false, CursorKind::standard, false},
        {"living elf on a blocked cell", over, centre(blockedRow), Elf::livingA, false, false, CursorKind::attack,
         true},
        {"living elf, its top-left pixel", elfX, elfY, Elf::livingA, false, false, CursorKind::attack, true},
        {"living elf, its bottom-right pixel", elfX + elfW - 1, elfY + elfH - 1, Elf::livingA, false, false,
         CursorKind::attack, true},
        {"just right of a living elf", elfX + elfW, elfY + 4, Elf::livingA, false, false, CursorKind::standard,
         false},
        {"just below a living elf", elfX + 4, elfY + elfH, Elf::livingA, false, false, CursorKind::noWay, true},
        {"dead elf on a blocked cell", over, centre(blockedRow), Elf::deadA, false, false, CursorKind::noWay, true},
        {"elf of another map on a blocked cell", over, centre(blockedRow), Elf::livingB, false, false,
         CursorKind::noWay, true},
        {"living elf, inventory open", over, centre(blockedRow), Elf::livingA, true, false, CursorKind::standard,
         false},
        {"living elf, paused", over, centre(blockedRow), Elf::livingA, false, true, CursorKind::standard, false},
        {"living elf, inventory open and paused", over, centre(blockedRow), Elf::livingA, true, true,
         CursorKind::standard, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one game, so both elves go back to their starts and to life; otherwise
        // one case's elf would still stand there in the next.
        game->elfA.placeAt(elfAStartX, elfAStartY);
        game->elfB.placeAt(elfBStartX, elfBStartY);
        game->elfA.hitPoints = 5;
        game->elfB.hitPoints = 5;
        // The dead elf takes the same place as the living one, so only its hit points can make the
        // difference.
        if (c.elf == Elf::livingA || c.elf == Elf::deadA) {
            game->elfA.placeAt(elfX, elfY);
            game->elfA.hitPoints = c.elf == Elf::deadA ? 0 : 5;
        }
        if (c.elf == Elf::livingB) {
            game->elfB.placeAt(elfX, elfY);
        }
        game->state.inventoryOpen = c.inventoryOpen;
        game->state.paused = c.paused;
        // Cleared so that a frame without a world step shows it keeps its value.
        game->input.cursorBlocked = false;
        moveMouse(c.x, c.y);
        frame();
        EXPECT_EQ(game->cursors.shown, c.shown);
        EXPECT_EQ(game->input.cursorBlocked, c.blocked);
        if (c.elf == Elf::livingA) {
            EXPECT_EQ(game->elfA.x, elfX) << "the elf was out of the hero's reach";
        }
    }
}

// The frame before the press puts the pointer on the blocked cell, and the hero's place is read
// after it. The press frame and ten more must leave that place exactly as it was.
TEST_F(PointerChoice, APressOnABlockedCellStartsNoWalk)
{
    moveMouse(centre(blockedColumn), centre(blockedRow));
    frame();
    const int x = game->hero.centreX();
    const int y = game->hero.centreY();
    pressMouse();
    frame();
    EXPECT_TRUE(game->input.cursorBlocked);
    EXPECT_FALSE(game->input.live(Action::click));  // taken by the blocked-cell rule
    frame(10);
    EXPECT_EQ(game->hero.centreX(), x);
    EXPECT_EQ(game->hero.centreY(), y);
}

// Both elves are alive and each gets the pointer in turn, so only the current map can tell them
// apart. The cells are free, which is why elf A gives the standard cursor here and not the one for
// a blocked cell.
TEST_F(PointerChoice, TheMapOfTheMomentDecidesTheElfOnMapTwoOnlyElfBGivesTheAttackCursor)
{
    changeMap(game->world, "02");
    game->elfA.placeAt(elfX, elfY);
    // 200 pixels lower, elf B covers y 264 to 311, clear of elf A's 64 to 111, so each pointer
    // position touches one elf only.
    game->elfB.placeAt(elfX, elfY + 200);
    moveMouse(elfX + 5, elfY + 5);
    frame();
    EXPECT_EQ(game->cursors.shown, CursorKind::standard);
    moveMouse(elfX + 5, elfY + 205);
    frame();
    EXPECT_EQ(game->cursors.shown, CursorKind::attack);
}

// The pointer rests on a living elf throughout, so the attack cursor would remain if the game-over
// frames did not replace it.
TEST_F(PointerChoice, GameOverFramesSetTheDefaultCursor)
{
    game->elfA.placeAt(elfX, elfY);
    moveMouse(elfX + 5, elfY + 5);
    frame();
    // Without the attack cursor first, the standard one below would prove nothing.
    ASSERT_EQ(game->cursors.shown, CursorKind::attack);
    game->hero.hitPoints = 0;
    frame();  // the trigger frame: the game-over step sets the default after the elf's cursor
    ASSERT_TRUE(game->state.gameOver());
    EXPECT_EQ(game->cursors.shown, CursorKind::standard);
    // A second frame checks that the default also holds once the game is already over, not just in
    // the frame that ends it.
    frame();
    EXPECT_EQ(game->cursors.shown, CursorKind::standard);
}
