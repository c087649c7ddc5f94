// The things a map file lists after its cells.
#include <gtest/gtest.h>

#include "world/map_things.h"
#include "world/tile_map.h"

namespace {

// A 2 x 1 map: eight numbers, then whatever follows.
const std::string cells = "2 1\n3 0 0  3 5 1\n";

TEST(MapThings, FollowTheCellsOneALine)
{
    std::string fault;
    // The pair is column, then row, and it may lie outside this 2 x 1 map: 12 5 is still accepted.
    const auto things = parseMapThings(cells + "potion 12 5\ndoor 13 1\n", fault);
    EXPECT_EQ(fault, "");
    EXPECT_EQ(things, (std::vector<MapThing>{{ThingKind::potion, {12, 5}}, {ThingKind::sealedDoor, {13, 1}}}));
}

TEST(MapThings, AMapWithoutThingsOrWithCellsCutShortHasNone)
{
    // In turn: no thing lines, five of the six cell numbers, no text at all, and counts of 0 with
    // a thing after them. None of these counts as a fault.
    for (const std::string& text : {cells, std::string("2 1\n3 0 0  3 5"), std::string(""), std::string("0 0 potion 1 1")}) {
        std::string fault;
        EXPECT_TRUE(parseMapThings(text, fault).empty()) << text;
        EXPECT_EQ(fault, "");
    }
}

TEST(MapThings, ALineThatDoesNotReadIsLeftOutAndNamed)
{
    struct Case {
        const char* name;
        const char* line;
    };
    // The limits are the field's, not the small map's own counts: column 25 and row 17 are
    // refused.
    const Case cases[] = {
        {"an unknown thing", "lantern 3 3"},
        {"a cell without its row", "potion 3"},
        {"a cell off the field", "potion 25 3"},
        {"a row under the panel", "potion 3 17"},
        {"a negative column", "door -1 3"},
        {"a word for a number", "potion three 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault;
        // A good line follows the bad one, so a reader that stopped at the first fault would lose
        // the potion at 1 1.
        const auto things = parseMapThings(cells + c.line + "\npotion 1 1\n", fault);
        EXPECT_EQ(things, (std::vector<MapThing>{{ThingKind::potion, {1, 1}}}));
        EXPECT_NE(fault.find(c.line), std::string::npos) << fault;
    }
}

TEST(MapThings, LeaveTheCellsReadAsTheyAlwaysWere)
{
    TileMap plain;
    plain.parse(cells);
    TileMap withThings;
    // The potion names a cell inside the map, so a parse that let it change that cell would differ
    // from the plain one.
    withThings.parse(cells + "potion 1 0\n");
    EXPECT_EQ(withThings.base, plain.base);
    EXPECT_EQ(withThings.detail, plain.detail);
    EXPECT_EQ(withThings.logic, plain.logic);
    EXPECT_EQ(withThings.columnCount, 2);
}

}  // namespace
