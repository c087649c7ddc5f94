// The quest's rules on plain values: what a potion gives, what the hero keeps, where a fallen
// elf's half lies, and how the ending writes the time played.
#include <gtest/gtest.h>

#include "monsters/monster.h"
#include "quest/quest.h"

namespace {

TEST(Potions, GiveBackUpToFiveHitPointsNeverPastTenAndAreKeptAtFullHealth)
{
    struct Case {
        const char* name;
        int hitPoints;
        Drink result;
        int after;
        size_t potionsLeft;
    };
    const Case cases[] = {
        {"five short: all five back", 5, Drink::drunk, 10, 1},
        {"one short: one back, the rest is lost", 9, Drink::drunk, 10, 1},
        {"low: five back", 2, Drink::drunk, 7, 1},
        {"at full health it is kept", 10, Drink::fullHealth, 10, 2},
        {"above full (an edited save): kept, nothing lowered", 12, Drink::fullHealth, 12, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quest quest;
        // Two potions around a seal half: the count afterwards shows that one drink takes one
        // potion and leaves the half alone.
        quest.carried = {Item::potion, Item::leftSealHalf, Item::potion};
        int hitPoints = c.hitPoints;
        EXPECT_EQ(drinkAny(quest, hitPoints), c.result);
        EXPECT_EQ(hitPoints, c.after);
        EXPECT_EQ(static_cast<size_t>(std::count(quest.carried.begin(), quest.carried.end(), Item::potion)),
                  c.potionsLeft);
        // A refused drink must not reach the ending's count of potions used.
        EXPECT_EQ(quest.potionsDrunk, c.result == Drink::drunk ? 1 : 0);
        EXPECT_TRUE(quest.carries(Item::leftSealHalf));
    }
}

TEST(Potions, ACellIsDrunkOnlyWhenItHoldsAPotion)
{
    Quest quest;
    quest.carried = {Item::leftSealHalf, Item::potion};
    int hitPoints = 3;
    // Cell 0 holds a half, 2 is one past the last thing carried and -1 lies before the first; none
    // of them may change the hit points.
    EXPECT_EQ(drinkFromCell(quest, hitPoints, 0), Drink::notAPotion);
    EXPECT_EQ(drinkFromCell(quest, hitPoints, 2), Drink::nothing);
    EXPECT_EQ(drinkFromCell(quest, hitPoints, -1), Drink::nothing);
    EXPECT_EQ(hitPoints, 3);
    EXPECT_EQ(drinkFromCell(quest, hitPoints, 1), Drink::drunk);
    // 3 + 5 = 8, short of the cap of ten, so nothing of the potion is lost.
    EXPECT_EQ(hitPoints, 8);
    EXPECT_EQ(quest.carried, std::vector<Item>{Item::leftSealHalf});
    // The drunk potion has left the list, so only the half remains and there is nothing to drink.
    EXPECT_EQ(drinkAny(quest, hitPoints), Drink::nothing);
}

TEST(Inventory, HoldsFortyThingsAndRefusesTheFortyFirst)
{
    Quest quest;
    for (int k = 0; k < inventoryCells; ++k) {
        ASSERT_TRUE(pickUp(quest, Item::potion));
    }
    EXPECT_FALSE(pickUp(quest, Item::rightSealHalf));
    // The refused half must not have been added: the size stays at the limit.
    EXPECT_EQ(quest.carried.size(), static_cast<size_t>(inventoryCells));
}

TEST(Quest, OnlyAGameThatMovedOnIsTouched)
{
    Quest quest;
    quest.framesPlayed = 5000;  // walking about alone is no progress a save must carry
    EXPECT_TRUE(quest.untouched());
    // Each change is made to a fresh quest, so every one of these fields must count as progress by
    // itself.
    const auto moved = [](auto change) {
        Quest q;
        change(q);
        return !q.untouched();
    };
    EXPECT_TRUE(moved([](Quest& q) { q.carried.push_back(Item::potion); }));
    EXPECT_TRUE(moved([](Quest& q) { q.taken.push_back({"02", {20, 13}}); }));
    EXPECT_TRUE(moved([](Quest& q) { q.sealOpened = true; }));
    EXPECT_TRUE(moved([](Quest& q) { q.blowsTaken = 1; }));
    EXPECT_TRUE(moved([](Quest& q) { q.potionsDrunk = 1; }));
}

TEST(Halves, TheDoorWantsBothAndEachElfCarriesItsOwn)
{
    Quest quest;
    EXPECT_EQ(halfOf(false), Item::leftSealHalf);
    EXPECT_EQ(halfOf(true), Item::rightSealHalf);
    quest.carried = {Item::leftSealHalf, Item::potion};
    EXPECT_FALSE(holdsBothHalves(quest));
    quest.carried.push_back(Item::rightSealHalf);
    EXPECT_TRUE(holdsBothHalves(quest));
}

// A standing elf with its top left corner at (x, y); the 32 by 48 frame is what puts its centre 16
// right and 24 down.
Monster elfAt(int x, int y)
{
    Animation walk;
    Sprite frame;
    frame.w = 32;
    frame.h = 48;
    walk.frames = {frame};
    return buildMonster(walk, x, y);
}

// A field of 25 by 17 cells with nothing blocked, so a test closes just the cells it names.
TileMap openMap()
{
    TileMap map;
    map.columnCount = 25;
    map.rowCount = 17;
    map.tileset.resize(2);
    map.tileset[1].w = 32;
    map.tileset[1].h = 32;
    return map;
}

TEST(Halves, AFallenElfsHalfLiesOnTheFreeCellNearestItsCentre)
{
    // The elf's centre is (x + 16, y + 24).
    TileMap map = openMap();
    // The centre is (116, 124), and both divided by 32 give 3.
    EXPECT_EQ(fallenHalfCell(elfAt(100, 100), map), (Cell{3, 3}));
    // Fallen over water: the nearest free cell, the first in reading order on the nearest ring.
    map.logic[3][3] = logicBlocked;
    EXPECT_EQ(fallenHalfCell(elfAt(100, 100), map), (Cell{2, 2}));
    // Closes the whole block of nine cells around (3, 3), so the search must go on to the second
    // ring, which begins at (1, 1).
    for (int row = 2; row <= 4; ++row) {
        for (int column = 2; column <= 4; ++column) {
            map.logic[row][column] = column == 4 && row == 4 ? 5 : logicBlocked;  // a warp is no place
        }
    }
    EXPECT_EQ(fallenHalfCell(elfAt(100, 100), map), (Cell{1, 1}));
    // Off the field (an edited save): on the field's nearest free cell.
    EXPECT_EQ(fallenHalfCell(elfAt(-500, 2000), map), (Cell{0, 16}));
}

TEST(PlayedTime, IsMinutesAndSecondsOfSixtyFrames)
{
    EXPECT_EQ(playedTime(0), "0:00");
    EXPECT_EQ(playedTime(59), "0:00");
    // 3900 frames are 65 seconds; the seconds are padded to two digits.
    EXPECT_EQ(playedTime(60 * 65), "1:05");
    // Minutes run on past the hour, with no field for hours.
    EXPECT_EQ(playedTime(60 * 60 * 61), "61:00");
    // A negative count is shown as no time played.
    EXPECT_EQ(playedTime(-3), "0:00");
}

}  // namespace
