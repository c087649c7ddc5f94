// After a defeat the arrows and Enter (and the D-pad and A) walk to Load and press it, as in
// every other menu, so a keyboard-only player can go back to a save; Space still starts again.
#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "ui/slot_list.h"

class GameOverWalk : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    void TearDown() override
    {
        unplugVirtualPad(stick);
        GameInOwnTree::TearDown();
    }

    void defeated()
    {
        startPlaying();
        writeSlot(2, "176 112 02 6 75 440 5 300 300 4 ");
        moveMouse(5, 5);  // over nothing: the focus is the keys' alone
        game->hero.hitPoints = 0;
        frame(2);
        ASSERT_TRUE(game->state.gameOver());
    }

    void key(SDL_Keycode which)
    {
        keyDown(which);
        frame();
        keyUp(which);
        frame();
    }

    void pad(SDL_GameControllerButton which)
    {
        SDL_JoystickSetVirtualButton(stick, which, 1);
        frame();
        SDL_JoystickSetVirtualButton(stick, which, 0);
        frame();
    }

    SDL_Joystick* stick = nullptr;
};

TEST_F(GameOverWalk, TheArrowsAndEnterReachLoadAndASave)
{
    defeated();
    key(SDLK_RETURN);  // nothing walked to yet
    EXPECT_FALSE(game->state.slotListOpen);
    key(SDLK_DOWN);
    EXPECT_EQ(game->gameOverFocus.focused, 0);
    key(SDLK_RETURN);
    ASSERT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(game->slotList.mode, SlotListMode::load);
    // The list's own walk: the autosave, slot 1, slot 2.
    key(SDLK_DOWN);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->world.code.text(), "02");
    EXPECT_EQ(game->hero.hitPoints, 6);
}

TEST_F(GameOverWalk, TheDpadAndAReachLoadAndSpaceStillStartsAgain)
{
    defeated();
    stick = plugInVirtualPad();
    ASSERT_NE(stick, nullptr);
    frame();
    pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(game->gameOverFocus.focused, 0);
    pad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(game->state.slotListOpen);
    pad(SDL_CONTROLLER_BUTTON_B);  // backs out of the list
    ASSERT_FALSE(game->state.slotListOpen);
    ASSERT_TRUE(game->state.gameOver());
    key(SDLK_SPACE);
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->world.code.text(), "01");
}
