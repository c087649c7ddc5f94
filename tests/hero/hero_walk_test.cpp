// The hero's lines and walks on a hero of made pictures: 32 x 48 frames on 32 x 32 tiles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "hero/hero.h"

namespace {

std::vector<Sprite> frames(int count, int w, int h)
{
    return std::vector<Sprite>(static_cast<size_t>(count), Sprite{0, 0, w, h, nullptr});
}

// The left walk has pictures of another size, so each animation centres by its own frame 0.
Hero madeHero()
{
    return buildHero(frames(10, 30, 50), frames(10, 32, 48), frames(8, 32, 48), frames(8, 32, 48),
                     Sprite{0, 0, 32, 32, nullptr});
}

using Point = std::pair<int, int>;

// The world step's part: route following takes every press it is given, a direct walk the press
// that starts it; either way the press is then used up.
void follow(Hero& hero, bool& press, const std::string& route)
{
    hero.followRoute(press, route);
    press = false;
}

void walk(Hero& hero, bool& press, int x, int y, bool blocked)
{
    if (hero.walkDirect(press, x, y, blocked)) {
        press = false;
    }
}

Point centre(const Hero& hero)
{
    return {hero.centreX(), hero.centreY()};
}

std::vector<Point> line(const Hero& hero)
{
    std::vector<Point> points;
    for (size_t i = 0; i < hero.pathX.size(); ++i) {
        points.emplace_back(hero.pathX[i], hero.pathY[i]);
    }
    return points;
}

// Calls followRoute as the world step does after the press, until the hero stands; returns
// the centre after every call.
std::vector<Point> walkRouteToTheEnd(Hero& hero, const std::string& route)
{
    bool mouseDown = true;
    std::vector<Point> centres;
    do {
        follow(hero, mouseDown, route);
        EXPECT_FALSE(mouseDown);
        centres.push_back(centre(hero));
    } while (hero.facing != facingIdle && centres.size() < 1000);
    return centres;
}

}  // namespace

TEST(HeroPlacing, EveryAnimationIsCentredOnThePointByItsOwnFirstFrame)
{
    Hero hero = madeHero();
    hero.placeAt(10, 10);
    hero.placeAt(300, 300);
    for (const Animation* walk : {&hero.walkRight, &hero.walkDown, &hero.walkUp}) {
        for (const Sprite& frame : walk->frames) {
            EXPECT_EQ(frame.x, 284);
            EXPECT_EQ(frame.y, 276);
        }
    }
    for (const Sprite& frame : hero.walkLeft.frames) {
        EXPECT_EQ(frame.x, 285);
        EXPECT_EQ(frame.y, 275);
        EXPECT_EQ(frame.w, 30);
    }
    EXPECT_EQ(centre(hero), Point(300, 300));
    EXPECT_EQ(hero.cell(), (Cell{9, 9}));
}

TEST(HeroPlacing, ABuiltHeroStandsIdleAtTheStart)
{
    const Hero hero = madeHero();
    EXPECT_EQ(centre(hero), Point(300, 300));
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(hero.hitPoints, 10);
    EXPECT_EQ(hero.speed, 2);
    EXPECT_EQ(hero.walkLeft.delay, 8);
    EXPECT_EQ(hero.walkLeft.frameCount, 10);
    EXPECT_EQ(hero.walkDown.frameCount, 8);
}

TEST(HeroLines, BresenhamFromTheCentreWithTheFacingOfTheLastPass)
{
    struct Case {
        Point from, to;
        std::vector<Point> points;
        int facing;
    };
    const Case cases[] = {
        {{10, 10}, {14, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}, facingDown},
        {{10, 10}, {6, 7}, {{10, 10}, {9, 9}, {8, 9}, {7, 8}, {6, 7}}, facingUp},
        // The last pass moves in x only, so the facing is the x direction.
        {{0, 0}, {5, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}, facingRight},
        {{5, 5}, {2, 5}, {{5, 5}, {4, 5}, {3, 5}, {2, 5}}, facingLeft},
        // To the centre itself: one point, and the facing it had.
        {{7, 7}, {7, 7}, {{7, 7}}, facingLeft},
    };
    for (const Case& c : cases) {
        Hero hero = madeHero();
        hero.placeAt(c.from.first, c.from.second);
        hero.facing = facingLeft;
        hero.lineStep = 5;
        hero.lineTo(c.to.first, c.to.second);
        EXPECT_EQ(line(hero), c.points) << c.to.first << "," << c.to.second;
        EXPECT_EQ(hero.facing, c.facing) << c.to.first << "," << c.to.second;
        EXPECT_EQ(hero.lineStep, 5);  // the callers reset it
        EXPECT_EQ(centre(hero), c.from);  // a line moves nobody
    }
}

TEST(HeroWalks, TheFirstStepFromTheStartIs37PointsIn18MovingFramesAndAnEndingOne)
{
    Hero hero = madeHero();
    bool mouseDown = true;
    follow(hero, mouseDown, "2");
    ASSERT_EQ(hero.pathX.size(), 37u);
    EXPECT_EQ(line(hero).front(), Point(300, 300));
    EXPECT_EQ(line(hero).back(), Point(336, 304));
    const std::vector<Point> points = line(hero);
    EXPECT_EQ(centre(hero), points[2]);  // the first advance comes in the frame of the press

    std::vector<Point> centres{centre(hero)};
    while (hero.facing != facingIdle && centres.size() < 100) {
        follow(hero, mouseDown, "2");
        centres.push_back(centre(hero));
    }
    ASSERT_EQ(centres.size(), 19u);
    for (size_t k = 0; k < 18; ++k) {
        EXPECT_EQ(centres[k], points[2 * (k + 1)]) << "frame " << k;
    }
    EXPECT_EQ(centres[18], Point(336, 304));
    EXPECT_EQ(hero.lineStep, 0);      // the next digit began, and there is none
    EXPECT_EQ(hero.routeIndex, 1);
}

TEST(HeroWalks, AStraightStepBetweenCellCentresTakes17Frames)
{
    for (const char* route : {"2", "4", "6", "0"}) {
        Hero hero = madeHero();
        hero.placeAt(304, 304);
        bool mouseDown = true;
        follow(hero, mouseDown, route);
        ASSERT_EQ(hero.pathX.size(), 33u) << route;
        const std::vector<Point> points = line(hero);
        // Where the hero stands after each frame, as an index on its line: the end of a
        // route clears lineStep for the next digit, so the position is what tells.
        const auto standsOn = [&] {
            for (size_t i = 0; i < points.size(); ++i) {
                if (points[i] == centre(hero)) {
                    return static_cast<int>(i);
                }
            }
            return -1;
        };
        std::vector<int> steps{standsOn()};
        std::vector<int> facings{hero.facing};
        while (hero.facing != facingIdle && steps.size() < 100) {
            follow(hero, mouseDown, route);
            steps.push_back(standsOn());
            facings.push_back(hero.facing);
        }
        std::vector<int> expected;
        for (int s = 2; s <= 32; s += 2) {
            expected.push_back(s);
        }
        expected.push_back(32);
        EXPECT_EQ(steps, expected) << route;
        // Walking in all 16 moving frames, idle from the 17th.
        ASSERT_EQ(facings.size(), 17u) << route;
        for (size_t k = 0; k < 16; ++k) {
            EXPECT_NE(facings[k], facingIdle) << route << " frame " << k;
        }
        EXPECT_EQ(facings[16], facingIdle) << route;
        EXPECT_EQ(hero.cell().column * 32 + 16, hero.centreX()) << route;
        EXPECT_EQ(hero.cell().row * 32 + 16, hero.centreY()) << route;
    }
}

TEST(HeroWalks, ShortLinesEndAtOnce)
{
    // Two points: the first advance ends the line on point 1.
    Hero hero = madeHero();
    hero.placeAt(304, 304);
    bool mouseDown = true;
    walk(hero, mouseDown, 305, 304, false);
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(hero.lineStep, 1);
    EXPECT_EQ(centre(hero), Point(305, 304));

    // One point while walking: the line ends in the same call without moving the hero.
    hero.placeAt(304, 304);
    mouseDown = true;
    walk(hero, mouseDown, 320, 304, false);
    ASSERT_EQ(hero.facing, facingRight);
    const Point standing = centre(hero);
    mouseDown = true;
    walk(hero, mouseDown, standing.first, standing.second, false);
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(hero.lineStep, 0);
    EXPECT_EQ(centre(hero), standing);

    // One point on an idle hero: the press is used up and nothing moves.
    mouseDown = true;
    walk(hero, mouseDown, standing.first, standing.second, false);
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(centre(hero), standing);
}

// Two points a frame while two are left ahead; fewer, and the line ends on its last point.
// Lines of an even number of points end with a single point, odd ones with none - and no walk
// ever steps past the last point. The hero drew a longer line first, so what its lists still
// hold past the end of the new line is old points, not the new line's end.
TEST(HeroWalks, EveryLineEndsOnItsLastPointWhateverItsLength)
{
    struct Case {
        int points;
        std::vector<int> standsOn;  // the point the hero stands on after each call
    };
    const Case cases[] = {
        {2, {1}},
        {3, {2, 2}},
        {4, {2, 3}},
        {5, {2, 4, 4}},
        {6, {2, 4, 5}},
        {7, {2, 4, 6, 6}},
        {8, {2, 4, 6, 7}},
        {12, {2, 4, 6, 8, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Hero hero = madeHero();
        hero.placeAt(304, 304);
        hero.lineTo(404, 354);
        hero.facing = facingIdle;
        bool mouseDown = true;
        std::vector<int> standsOn;
        std::vector<int> lineSteps;
        for (int call = 0; call < 20 && (standsOn.empty() || hero.facing != facingIdle); ++call) {
            walk(hero, mouseDown, 304 + c.points - 1, 304, false);
            ASSERT_EQ(hero.pathX.size(), static_cast<size_t>(c.points));
            ASSERT_EQ(hero.centreY(), 304);
            standsOn.push_back(hero.centreX() - 304);
            lineSteps.push_back(hero.lineStep);
        }
        EXPECT_EQ(standsOn, c.standsOn);
        EXPECT_EQ(lineSteps, c.standsOn);
        EXPECT_EQ(hero.facing, facingIdle);
        EXPECT_EQ(centre(hero), Point(304 + c.points - 1, 304));
    }
}

TEST(HeroWalks, ADirectWalkWaitsWhileThePointerIsBlockedOrOverThePanel)
{
    Hero hero = madeHero();
    bool mouseDown = true;
    walk(hero, mouseDown, 310, 310, true);
    walk(hero, mouseDown, 310, 544, false);
    EXPECT_TRUE(mouseDown);
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(centre(hero), Point(300, 300));
    walk(hero, mouseDown, 310, 310, false);
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(hero.facing, facingDown);
    EXPECT_EQ(centre(hero), Point(302, 302));
}

TEST(HeroWalks, TheFacingOfARouteFollowsItsDigits)
{
    struct Case {
        const char* route;
        std::vector<int> facings;  // the facing after each call, collapsed to runs
    };
    const Case cases[] = {
        {"1", {facingUp, facingIdle}},
        {"5", {facingDown, facingIdle}},
        {"7", {facingUp, facingIdle}},
        {"3", {facingDown, facingIdle}},
        {"6", {facingLeft, facingIdle}},
        // Down into right in the frame the first step ends, with no idle frame between.
        {"32", {facingDown, facingRight, facingIdle}},
    };
    for (const Case& c : cases) {
        Hero hero = madeHero();
        hero.placeAt(304, 304);
        bool mouseDown = true;
        std::vector<int> runs;
        for (int call = 0; call < 100; ++call) {
            follow(hero, mouseDown, c.route);
            if (runs.empty() || runs.back() != hero.facing) {
                runs.push_back(hero.facing);
            }
            if (hero.facing == facingIdle) {
                break;
            }
        }
        EXPECT_EQ(runs, c.facings) << c.route;
    }
}

TEST(HeroWalks, ARouteEndsIdleInTheCentreOfTheGoalCell)
{
    Hero hero = madeHero();  // (300, 300) in cell (9, 9)
    const std::vector<Point> centres = walkRouteToTheEnd(hero, "2233");
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(hero.cell(), (Cell{13, 11}));
    EXPECT_EQ(centres.back(), Point(13 * 32 + 16, 11 * 32 + 16));
    // Every frame moves at most 2 pixels on each axis: the hero never jumps.
    for (size_t k = 1; k < centres.size(); ++k) {
        EXPECT_LE(std::abs(centres[k].first - centres[k - 1].first), 2);
        EXPECT_LE(std::abs(centres[k].second - centres[k - 1].second), 2);
    }
}

TEST(HeroWalks, ANewRouteStartsFromWhereTheHeroStands)
{
    Hero hero = madeHero();
    hero.placeAt(304, 304);
    bool mouseDown = true;
    for (int call = 0; call < 5; ++call) {
        follow(hero, mouseDown, "2222");
    }
    const Point standing = centre(hero);
    ASSERT_EQ(standing, Point(314, 304));
    mouseDown = true;
    follow(hero, mouseDown, "4");
    EXPECT_EQ(line(hero).front(), standing);
    EXPECT_EQ(line(hero).back(), Point(304, 336));  // centre of the neighbour below cell (9, 9)
    EXPECT_EQ(hero.routeIndex, 0);
}

// A press that finds no route while the hero walks begins no line; the hero finishes the line
// it is on from where it stands and then stops. It never goes back to the line's first point.
TEST(HeroWalks, APressWithoutARouteLetsTheHeroFinishItsLineFromWhereItStands)
{
    Hero hero = madeHero();
    hero.placeAt(304, 304);
    bool mouseDown = true;
    for (int call = 0; call < 5; ++call) {
        follow(hero, mouseDown, "2222");
    }
    ASSERT_EQ(centre(hero), Point(314, 304));

    mouseDown = true;
    std::vector<Point> centres;
    for (int call = 0; call < 100 && (centres.empty() || hero.facing != facingIdle); ++call) {
        follow(hero, mouseDown, "");
        centres.push_back(centre(hero));
    }
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(centres.front(), Point(316, 304));
    for (size_t k = 1; k < centres.size(); ++k) {
        EXPECT_GE(centres[k].first, centres[k - 1].first);
    }
    EXPECT_EQ(centres.back(), Point(336, 304));
    EXPECT_EQ(hero.facing, facingIdle);
}

TEST(HeroWalks, APressWithoutARouteChangesNothingForAnIdleHero)
{
    Hero hero = madeHero();
    bool mouseDown = true;
    follow(hero, mouseDown, "");
    EXPECT_FALSE(mouseDown);
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(centre(hero), Point(300, 300));
    EXPECT_TRUE(hero.pathX.empty());
}

TEST(HeroWalks, ARouteReplacedByAShorterOneEndsAfterTheCurrentLine)
{
    Hero hero = madeHero();
    hero.placeAt(304, 304);
    bool mouseDown = true;
    for (int call = 0; call < 20; ++call) {  // into the second step of 2222
        follow(hero, mouseDown, "2222");
    }
    ASSERT_EQ(hero.routeIndex, 1);
    // A press over a blocked cell replaces the stored route without a start.
    std::vector<Point> centres;
    for (int call = 0; call < 100 && hero.facing != facingIdle; ++call) {
        follow(hero, mouseDown, "");
        centres.push_back(centre(hero));
    }
    EXPECT_EQ(hero.facing, facingIdle);
    EXPECT_EQ(centres.back(), Point(368, 304));
}
