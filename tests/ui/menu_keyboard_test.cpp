// The menus from the keyboard: up and down walk the buttons round, the button walked to is
// drawn as hovered, Enter presses it, and the mouse takes the menu back when it moves.
#include "support/game_fixture.h"
#include "ui/picture_probe.h"

namespace {

// Its own data folder: an empty save folder, so Load has nothing to load.
class MenuKeyboard : public GameInOwnTree {
protected:
    // The highlight over a button, as the mouse hovering it draws it: the button's own opaque
    // pixels beside its label no longer show as they are.
    bool lit(const Button& button)
    {
        const MainMenu& menu = game->menu;
        // Load is greyed while no slot holds a save, as in these tests.
        const char* path = &button == &menu.newGameButton  ? "data/img/button_ng_n.png"
                           : &button == &menu.loadButton   ? "data/img/button_load_off.png"
                           : &button == &menu.saveButton   ? "data/img/button_save_n.png"
                           : &button == &menu.resumeButton ? "data/img/button_resume_n.png"
                                                           : "data/img/button_exit_n.png";
        return !pictureShows(button.normal, path, {{10, button.normal.h / 2}, {button.normal.w - 10, button.normal.h / 2}});
    }
    void key(SDL_Keycode k)
    {
        keyDown(k);
        keyUp(k);
    }
};

}  // namespace

TEST_F(MenuKeyboard, TheMainMenuWalksRoundAndEnterPressesTheButtonWalkedTo)
{
    startGame();
    moveMouse(100, 560);  // clear of every button
    frame();
    const MainMenu& menu = game->menu;
    const Button* buttons[] = {&menu.newGameButton, &menu.loadButton, &menu.exitButton};
    EXPECT_FALSE(lit(menu.newGameButton));
    struct Step {
        SDL_Keycode key;
        int focused;
    };
    // Down from none goes to the first, up from the first wraps to the last.
    for (const Step& step : {Step{SDLK_DOWN, 0}, Step{SDLK_DOWN, 1}, Step{SDLK_DOWN, 2}, Step{SDLK_DOWN, 0},
                             Step{SDLK_UP, 2}, Step{SDLK_UP, 1}}) {
        key(step.key);
        frame();
        EXPECT_EQ(game->mainMenuFocus.focused, step.focused);
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(lit(*buttons[b]), b == step.focused) << "button " << b << " after a step to " << step.focused;
        }
    }
    // Load without a save only says so, as a click on it does.
    key(SDLK_RETURN);
    frame();
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->state.slotListOpen);
    key(SDLK_UP);
    key(SDLK_KP_ENTER);
    frame();
    EXPECT_TRUE(game->state.playing()) << "New game";
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 1);
}

TEST_F(MenuKeyboard, EnterWithoutAWalkDoesNothingAndTheMouseTakesTheMenuBack)
{
    startGame();
    moveMouse(100, 560);
    frame();
    key(SDLK_RETURN);
    frame();
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_TRUE(game->state.running);
    key(SDLK_DOWN);
    frame();
    ASSERT_TRUE(lit(game->menu.newGameButton));
    moveMouse(110, 560);
    frame();
    EXPECT_FALSE(lit(game->menu.newGameButton));
    key(SDLK_RETURN);
    frame();
    EXPECT_TRUE(game->state.inTitle()) << "the walk ended with the mouse's move";
}

TEST_F(MenuKeyboard, ThePauseMenuWalksResumeSaveAndExit)
{
    startPlaying();
    moveMouse(100, 500);
    key(SDLK_ESCAPE);
    frame();
    ASSERT_TRUE(game->state.paused);
    const MainMenu& menu = game->menu;
    key(SDLK_DOWN);
    frame();
    EXPECT_TRUE(lit(menu.resumeButton));
    EXPECT_FALSE(lit(menu.saveButton));
    EXPECT_FALSE(lit(menu.exitButton));
    key(SDLK_RETURN);
    frame();
    EXPECT_FALSE(game->state.paused) << "Resume";

    // Opened again, the menu has no walk: up goes to the last button.
    frame();
    key(SDLK_ESCAPE);
    frame();
    EXPECT_EQ(game->pauseMenuFocus.focused, -1);
    key(SDLK_UP);
    frame();
    EXPECT_TRUE(lit(menu.exitButton));
    key(SDLK_UP);
    frame();
    EXPECT_TRUE(lit(menu.saveButton));
    key(SDLK_RETURN);
    frame();
    EXPECT_TRUE(game->state.slotListOpen) << "Save opens the slot list";
    EXPECT_EQ(game->pauseMenuFocus.focused, 1) << "arrows under the list are the list's";
    key(SDLK_ESCAPE);
    frame();
    ASSERT_FALSE(game->state.slotListOpen);
    key(SDLK_DOWN);
    frame();
    EXPECT_TRUE(lit(menu.exitButton));
    key(SDLK_RETURN);
    frame();
    EXPECT_FALSE(game->state.running);
}

TEST_F(MenuKeyboard, ArrowsInPlayMoveNothing)
{
    startPlaying();
    const int x = game->hero.centreX();
    for (SDL_Keycode k : {SDLK_DOWN, SDLK_UP, SDLK_RETURN}) {
        key(k);
    }
    frame(3);
    EXPECT_EQ(game->hero.centreX(), x);
    EXPECT_FALSE(game->state.paused);
    EXPECT_EQ(game->pauseMenuFocus.focused, -1);
}
