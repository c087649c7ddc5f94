// The dark elves' rules on elves and a hero made by hand: no window, no pictures, sizes chosen
// so that every edge is known.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "play/game.h"
#include "play/elf_step.h"
#include "monsters/monster.h"

namespace {

// The four sizes all differ, so a width taken for a height, or the elf's for the hero's, moves an
// edge and fails a contact case.
constexpr int elfW = 20;
constexpr int elfH = 30;
constexpr int heroW = 24;
constexpr int heroH = 40;

// Gives each frame a size but no place, since setting the place is the job of the building code
// under test.
Monster makeElf(int x, int y)
{
    std::vector<Sprite> frames(elfFrameCount);
    for (Sprite& frame : frames) {
        frame.w = elfW;
        frame.h = elfH;
    }
    return buildMonster(buildAnimation(frames, elfWalkDelay, elfFrameCount), x, y);
}

// The elves see only frame 0 of walkDown: its corner is what they chase, its rectangle what
// they touch.
Hero makeHero(int left, int top)
{
    Hero hero;
    hero.walkDown.frames.assign(1, Sprite{left, top, heroW, heroH, nullptr});
    return hero;
}

// Moves the hero without rebuilding it, so hit points lost earlier in a test stay lost.
void moveHero(Hero& hero, int left, int top)
{
    hero.walkDown.frames[0].x = left;
    hero.walkDown.frames[0].y = top;
}

// Checks all the frames and not just the one on show: one left behind would make the elf jump when
// the animation reaches it.
void expectFramesAt(const Monster& elf, int x, int y)
{
    for (const Sprite& frame : elf.animation.frames) {
        EXPECT_EQ(frame.x, x);
        EXPECT_EQ(frame.y, y);
    }
}

}  // namespace

TEST(DarkElf, IsBuiltWithTheStartValuesAndAllFramesAtItsPlace)
{
    const Monster elf = makeElf(75, 440);
    EXPECT_EQ(elf.x, 75);
    EXPECT_EQ(elf.y, 440);
    EXPECT_EQ(elf.hitPoints, 5);
    EXPECT_EQ(elf.hitTimer, 0);
    EXPECT_EQ(elf.hitInterval, 25);
    EXPECT_EQ(elf.aggroRange, 150);
    EXPECT_EQ(elf.speed, 1);
    EXPECT_FALSE(elf.chasing);
    EXPECT_EQ(elf.animation.delay, 12);
    EXPECT_EQ(elf.animation.frameCount, 8);
    ASSERT_EQ(elf.animation.frames.size(), 8u);
    expectFramesAt(elf, 75, 440);
}

// Where the elf stands against a hero at a fixed place, and whether that counts as contact.
struct ContactCase {
    const char* name;
    int elfX;
    int elfY;
    bool contact;
};

// The hero stands at (100, 100) and is 24 x 40; the elf is 20 x 30.
TEST(DarkElf, TouchingEdgesAndCornersAreContactOnePixelApartIsNot)
{
    // An edge is the corner plus the size, and equal edges touch. An elf at x 80 ends at 100, on
    // the hero's left edge; at 79 it ends at 99 and is apart.
    const ContactCase cases[] = {
        {"elf's right edge on the hero's left edge", 100 - elfW, 100, true},
        {"one pixel left of that", 100 - elfW - 1, 100, false},
        {"elf's left edge on the hero's right edge", 100 + heroW, 110, true},
        {"one pixel right of that", 100 + heroW + 1, 110, false},
        {"elf's bottom edge on the hero's top edge", 104, 100 - elfH, true},
        {"one pixel above that", 104, 100 - elfH - 1, false},
        {"elf's top edge on the hero's bottom edge", 104, 100 + heroH, true},
        {"one pixel below that", 104, 100 + heroH + 1, false},
        {"corners touching", 100 - elfW, 100 - elfH, true},
        {"overlapping", 105, 105, true},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Monster elf = makeElf(c.elfX, c.elfY);
        Hero hero = makeHero(100, 100);
        fightOrChase(elf, hero);
        if (c.contact) {
            // One step in contact counts one frame and holds the elf in place; the chase is not
            // run in the same step.
            EXPECT_EQ(elf.hitTimer, 1);
            EXPECT_EQ(elf.x, c.elfX);
            EXPECT_EQ(elf.y, c.elfY);
            EXPECT_FALSE(elf.chasing);  // contact leaves the flag as it was
        } else {
            EXPECT_EQ(elf.hitTimer, 0);
            // The elves that just miss contact are well within reach, so they must take the chase
            // step instead. The one at 79 has the hero's corner 21 pixels to its right and walks
            // towards it.
            EXPECT_TRUE(elf.x != c.elfX || elf.y != c.elfY);
            EXPECT_TRUE(elf.chasing);
        }
        // A single frame is far short of the 25 a blow takes.
        EXPECT_EQ(hero.hitPoints, 10);
    }
}

// One chase step: the distance to the hero's corner on each axis, and what the elf must make of
// it.
struct ChaseCase {
    const char* name;
    int dx;  // hero corner minus elf corner
    int dy;
    int stepX;  // expected move of the elf
    int stepY;
    bool chasing;
};

TEST(DarkElf, ChasesWithinRangeOnEachAxisOnePixelAnAxis)
{
    // The reach is measured on each axis by itself and includes 150. At 150 left and 150 down the
    // straight distance is about 212, yet the elf follows; 151 on one axis is enough to stop it on
    // both. None of these places touches the elf, so no case turns into a fight.
    const ChaseCase cases[] = {
        {"150 right", 150, 0, 1, 0, true},
        {"150 left, 150 down", -150, 150, -1, 1, true},
        {"151 right", 151, 0, 0, 0, false},
        {"151 up", 0, -151, 0, 0, false},
        {"150 right, 151 down", 150, 151, 0, 0, false},
        {"same x, below", 0, 100, 0, 1, true},
        {"same x, above", 0, -100, 0, -1, true},
        {"same y, left", -60, 0, -1, 0, true},
        {"diagonal", 70, -90, 1, -1, true},
    };
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Monster elf = makeElf(300, 300);
        // The flag starts as the opposite of what is expected, so the step has to set it or clear
        // it; a flag left alone fails.
        elf.chasing = !c.chasing;
        Hero hero = makeHero(300 + c.dx, 300 + c.dy);
        fightOrChase(elf, hero);
        EXPECT_EQ(elf.x, 300 + c.stepX);
        EXPECT_EQ(elf.y, 300 + c.stepY);
        EXPECT_EQ(elf.chasing, c.chasing);
        expectFramesAt(elf, elf.x, elf.y);
        EXPECT_EQ(elf.hitTimer, 0);
    }
}

TEST(DarkElf, StandingOnTheHerosCornerStillCountsAsChasing)
{
    Monster elf = makeElf(50, 50);
    // The chase is called directly, because through the full step an elf on the hero's corner
    // would be in contact and would not chase. With no distance on either axis it must stay put
    // and not step back and forth.
    elf.chase(50, 50);
    EXPECT_EQ(elf.x, 50);
    EXPECT_EQ(elf.y, 50);
    EXPECT_TRUE(elf.chasing);
}

TEST(DarkElf, AnElfThatStopsChasingShowsFrameZeroNextWhileAChasingOneWalks)
{
    Monster elf = makeElf(300, 300);
    elf.chasing = true;
    // The middle of a walk, so that both the picture and its tick have something to be reset from.
    elf.animation.frame = 5;
    elf.animation.tick = 3;
    // One pixel beyond the reach, which ends the chase.
    Hero hero = makeHero(300 + 151, 300);
    fightOrChase(elf, hero);
    ASSERT_FALSE(elf.chasing);
    elf.render();  // the next frame's drawing
    EXPECT_EQ(elf.animation.frame, 0);
    EXPECT_EQ(elf.animation.tick, 0);

    moveHero(hero, 300 + 150, 300);
    fightOrChase(elf, hero);
    ASSERT_TRUE(elf.chasing);
    // The walk starts again from picture 0 and tick 0, and with a delay of 12 the twelfth drawing
    // brings picture 1.
    for (int i = 0; i < 12; ++i) {
        elf.render();
    }
    EXPECT_EQ(elf.animation.frame, 1);
}

TEST(DarkElf, TheTwentyFifthFrameOfContactTradesOnePointAndABrokenFightResumes)
{
    Monster elf = makeElf(100 - elfW, 100);
    Hero hero = makeHero(100, 100);
    // One frame short of the interval of 25: the count is full but for one and nobody is hurt yet.
    for (int i = 0; i < 24; ++i) {
        fightOrChase(elf, hero);
    }
    EXPECT_EQ(elf.hitTimer, 24);
    EXPECT_EQ(hero.hitPoints, 10);
    EXPECT_EQ(elf.hitPoints, 5);

    // The hero steps out of range: the count is kept however long the break lasts.
    moveHero(hero, 600, 100);
    for (int i = 0; i < 40; ++i) {
        fightOrChase(elf, hero);
    }
    EXPECT_EQ(elf.hitTimer, 24);
    EXPECT_EQ(elf.x, 100 - elfW);
    EXPECT_FALSE(elf.chasing);

    // Back in contact: the first frame brings the exchange.
    moveHero(hero, 100, 100);
    // The kept count of 24 becomes 25, both sides lose one point and the count returns to zero.
    fightOrChase(elf, hero);
    EXPECT_EQ(hero.hitPoints, 9);
    EXPECT_EQ(elf.hitPoints, 4);
    EXPECT_EQ(elf.hitTimer, 0);

    // And then 25 frames again, not fewer.
    for (int i = 0; i < 24; ++i) {
        // These 24 must not hurt; the single step after them is the 25th since the last exchange.
        fightOrChase(elf, hero);
    }
    EXPECT_EQ(hero.hitPoints, 9);
    fightOrChase(elf, hero);
    EXPECT_EQ(hero.hitPoints, 8);
    EXPECT_EQ(elf.hitPoints, 3);
}

TEST(DarkElf, AnElfWithOneHitPointDiesInTheExchangeAndIsNoLongerStepped)
{
    auto game = std::make_unique<Game>();
    game->world.code.assign("01");
    game->elfA = makeElf(100 - elfW, 100);
    game->hero = makeHero(100, 100);
    game->elfA.hitPoints = 1;
    // One step away from the exchange, so a single call decides the fight.
    game->elfA.hitTimer = 24;
    // Confirms that the elf is chosen while it lives; otherwise the null at the end could come
    // from a wrong map code.
    ASSERT_EQ(activeElf(*game), &game->elfA);

    fightOrChase(game->elfA, game->hero);
    EXPECT_EQ(game->elfA.hitPoints, 0);
    EXPECT_FALSE(game->elfA.alive());
    // The blow that kills the elf still costs the hero a point.
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(activeElf(*game), nullptr);
}

TEST(DarkElf, EachElfIsSteppedOnItsOwnMapOnlyAndOnlyWhileAlive)
{
    struct Case {
        const char* code;
        int aHitPoints;
        int bHitPoints;
        const char* expected;  // "A", "B" or "none"
    };
    // The map code must match as a whole: "1", "10" and "20" wake nobody. Hit points of zero or
    // below mean dead, and a dead elf on the other map does not matter.
    const Case cases[] = {
        {"01", 5, 5, "A"},   {"02", 5, 5, "B"},    {"03", 5, 5, "none"}, {"", 5, 5, "none"},
        {"1", 5, 5, "none"}, {"10", 5, 5, "none"}, {"20", 5, 5, "none"}, {"01", 0, 5, "none"},
        {"02", 5, 0, "none"}, {"02", 5, -2, "none"}, {"01", 1, 0, "A"},
    };
    auto game = std::make_unique<Game>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("map \"") + c.code + "\", elf A " + std::to_string(c.aHitPoints) + ", elf B " +
                     std::to_string(c.bHitPoints));
        game->world.code.assign(c.code);
        // One game serves all the cases, so both elves' hit points are set anew each time.
        game->elfA.hitPoints = c.aHitPoints;
        game->elfB.hitPoints = c.bHitPoints;
        // The result is compared by address, since two elves with equal values would otherwise be
        // mistaken for each other.
        const Monster* expected = std::string(c.expected) == "A"   ? &game->elfA
                                  : std::string(c.expected) == "B" ? &game->elfB
                                                                   : nullptr;
        EXPECT_EQ(activeElf(*game), expected);
    }
}

TEST(DarkElf, DefeatingBothElvesFromTheStartValuesCostsExactlyTenHitPoints)
{
    Hero hero = makeHero(100, 100);
    Monster elfA = makeElf(100 - elfW, 100);
    // It touches the hero from the start, but its count stays at zero until its own loop steps it.
    Monster elfB = makeElf(100 + heroW, 100);
    int frames = 0;
    while (elfA.alive()) {
        fightOrChase(elfA, hero);
        ++frames;
    }
    // Five hit points at 25 frames each. The second elf takes as long, which gives 250 in all.
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(hero.hitPoints, 5);
    while (elfB.alive()) {
        fightOrChase(elfB, hero);
        ++frames;
    }
    EXPECT_EQ(frames, 250);
    // The hero's last point goes in the same exchange as the second elf's, so the loop still ends
    // with the elf beaten.
    EXPECT_EQ(hero.hitPoints, 0);
    EXPECT_EQ(elfB.hitPoints, 0);
}
