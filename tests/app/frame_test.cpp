/*
 * Starts the game through the fixture and checks what carries over between steps: the renderer's
 * draw colour, which outlives a frame and so decides the next clear, and the flags start-up leaves
 * before a first frame runs.
 */
#include "support/game_fixture.h"

class Frames : public GameFixture {};

TEST_F(Frames, TheColourOneFrameLeavesIsTheNextFramesClearColour)
{
    startGame();
    frame();  // the first menu frame leaves (254, 255, 254, 255)
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    EXPECT_EQ(r, 254);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 254);
    // Clear alone, as the next frame does before it draws anything.
    SDL_RenderClear(gRenderer);
    // SDL_RenderClear fills the whole target with the current draw colour, so a single pixel can
    // stand for the picture.
    const SDL_Color cleared = pixel(799, 599);
    EXPECT_EQ(cleared.r, 254) << describe(cleared);
    EXPECT_EQ(cleared.g, 255) << describe(cleared);
    EXPECT_EQ(cleared.b, 254) << describe(cleared);
}

TEST_F(Frames, StartUpLeavesTheMenuWithTheDefaultCursorAndFlagsAsTheyStart)
{
    startGame();
    EXPECT_TRUE(game->state.running);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->state.playing());
    EXPECT_FALSE(game->state.musicStarted);
    EXPECT_EQ(game->cursors.shown, CursorKind::standard);
    EXPECT_TRUE(game->route.empty());
    // The music flag turns true during this first frame, so the check that it is false has to come
    // before it.
    frame();
    EXPECT_TRUE(game->state.musicStarted);
}
