/*
 * Checks that an animation holds a picture for its delay, wraps after the last one, moves all its
 * frames together and rewinds fully. The sprites carry no textures, so the tests need no window or
 * renderer.
 */
#include <gtest/gtest.h>

#include "gfx/animation.h"

namespace {

Animation fresh(int delay, int count)
{
    return buildAnimation(std::vector<Sprite>(static_cast<size_t>(count)), delay, count);
}

}  // namespace

TEST(Animation, PictureShownAfterEachAdvance)
{
    struct Case {
        int delay;
        int count;
        int advances;
        int picture;
    };
    // The expected picture is advances / delay in whole numbers, modulo count: 63 / 8 gives 7, the
    // last of eight, and 64 / 8 gives 8, which wraps to 0. Rows on both sides of a multiple catch
    // a change one advance early or late.
    const Case cases[] = {
        {8, 8, 1, 0},  {8, 8, 7, 0},  {8, 8, 8, 1},  {8, 8, 15, 1}, {8, 8, 16, 2},
        {8, 8, 63, 7}, {8, 8, 64, 0}, {1, 3, 1, 1},  {1, 3, 2, 2},  {1, 3, 3, 0},
        {12, 10, 120, 0}, {12, 10, 119, 9},
    };
    for (const Case& c : cases) {
        Animation animation = fresh(c.delay, c.count);
        for (int i = 0; i < c.advances; ++i) {
            animation.advance();
        }
        EXPECT_EQ(animation.frame, c.picture) << "delay " << c.delay << ", " << c.advances << " advances";
    }
}

TEST(Animation, BuildPutsEveryFrameAtTheOriginAndMoveMovesThemAll)
{
    std::vector<Sprite> frames{{5, 6, 32, 48, nullptr}, {7, 8, 30, 40, nullptr}};
    Animation animation = buildAnimation(frames, 8, 2);
    for (const Sprite& s : animation.frames) {
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.y, 0);
    }
    animation.moveTo(100, 200);
    EXPECT_EQ(animation.frames[0].x, 100);
    EXPECT_EQ(animation.frames[1].y, 200);
    EXPECT_EQ(animation.frames[1].w, 30) << "moving keeps each frame's own size";
}

TEST(Animation, RewindStartsOverAtPictureZero)
{
    Animation animation = fresh(2, 4);
    // Five advances at delay 2 stop halfway through picture 2, so a rewind that reset only the
    // picture would let picture 1 appear one advance too soon.
    for (int i = 0; i < 5; ++i) {
        animation.advance();
    }
    ASSERT_EQ(animation.frame, 2);
    animation.rewind();
    EXPECT_EQ(animation.frame, 0);
    EXPECT_EQ(animation.tick, 0);
    animation.advance();
    EXPECT_EQ(animation.frame, 0);
    animation.advance();
    EXPECT_EQ(animation.frame, 1);
}

TEST(NumberedFileName, NoLeadingZeros)
{
    EXPECT_EQ(numberedFileName("data/img/player_anim/down/player_down_", 1),
              "data/img/player_anim/down/player_down_1.png");
    EXPECT_EQ(numberedFileName("data/img/player_anim/left/player_left_", 10),
              "data/img/player_anim/left/player_left_10.png");
}
