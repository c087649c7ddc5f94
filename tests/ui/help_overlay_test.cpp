// The controls overlay: F1 opens it in the menu and in play, F1 or Esc closes it, the world is
// frozen under it as under the inventory, and nothing under it takes a press.
#include "support/game_fixture.h"
#include "ui/picture_probe.h"

namespace {

class HelpFrames : public GameFixture {
protected:
    bool helpShown()
    {
        const Sprite& panel = game->help.panel;
        return pictureShows(panel, "data/img/ui/help_panel.png",
                            {{20, panel.h / 2}, {panel.w - 20, 30}, {panel.w / 2, panel.h - 12}, {4, 4}});
    }
    bool hintShown()
    {
        const Sprite& plate = game->help.hintPlate;
        return pictureShows(plate, "data/img/ui/hint_plate.png", {{4, 4}, {plate.w - 5, plate.h / 2}, {6, plate.h - 5}});
    }
    void click(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pressMouse();
        frame();
        releaseMouse();
        frame();
    }
};

TEST_F(HelpFrames, F1OrEscClosesWhatF1Opened)
{
    struct Case {
        const char* name;
        bool inPlay;
        SDL_Keycode closer;
    };
    for (const Case& c : {Case{"menu, F1", false, SDLK_F1}, Case{"menu, Esc", false, SDLK_ESCAPE},
                          Case{"play, F1", true, SDLK_F1}, Case{"play, Esc", true, SDLK_ESCAPE}}) {
        SCOPED_TRACE(c.name);
        startGame();
        frame();
        if (c.inPlay) {
            startNewGame();
            frame();
        }
        EXPECT_FALSE(helpShown());
        keyDown(SDLK_F1);
        frame();
        EXPECT_TRUE(game->state.helpOpen);
        EXPECT_TRUE(helpShown());
        keyDown(c.closer);
        frame();
        EXPECT_FALSE(game->state.helpOpen);
        EXPECT_FALSE(game->state.paused) << "the Esc that closes the help does not pause";
        EXPECT_FALSE(helpShown());
        TearDown();
        SetUp();
    }
}

TEST_F(HelpFrames, InPlayTheWorldIsFrozenAndAPressUnderTheHelpIsLost)
{
    startGame();
    startNewGame();
    frame();
    // Start a walk, then open the help while the hero is under way.
    const int startX = game->hero.centreX();
    click(startX + 5 * 32, game->hero.centreY());
    frame(3);
    ASSERT_NE(game->hero.facing, facingIdle);
    keyDown(SDLK_F1);
    frame();
    const int heroX = game->hero.centreX();
    const int elfX = game->elfA.x;
    const int elfY = game->elfA.y;
    const int hitPoints = game->hero.hitPoints;
    // A click and play keys under the help: no new route, no inventory, no route overlay.
    const std::string route = game->route;
    click(50, 50);
    keyDown(SDLK_TAB);
    keyDown(SDLK_t);
    frame(30);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_EQ(game->elfA.x, elfX);
    EXPECT_EQ(game->elfA.y, elfY);
    EXPECT_EQ(game->hero.hitPoints, hitPoints);
    EXPECT_FALSE(game->state.inventoryOpen);
    EXPECT_FALSE(game->state.routeOverlay);
    EXPECT_EQ(game->route, route);
    // A press made under the help and still held when it closes is spent: the walk goes on
    // where it stopped, toward where it was going.
    moveMouse(50, 50);
    pressMouse();
    frame(2);
    keyDown(SDLK_F1);
    frame(5);
    releaseMouse();
    frame();
    EXPECT_NE(game->hero.centreX(), heroX);
    EXPECT_EQ(game->route, route) << "the press made under the help asked for a route";
}

TEST_F(HelpFrames, UnderTheHelpTheMenuButtonsAndTheGearCannotBePressed)
{
    startGame();
    frame();
    keyDown(SDLK_F1);
    frame();
    const Button& newGame = game->menu.newGameButton;
    click(newGame.normal.x + 3, newGame.normal.y + 3);
    click(gearX + 3, gearY + 3);
    EXPECT_TRUE(game->state.inMenu);
    EXPECT_FALSE(game->state.settingsOpen);
    keyDown(SDLK_F2);
    frame();
    EXPECT_FALSE(game->state.settingsOpen) << "F2 under the help";
}

TEST_F(HelpFrames, TheMenuShowsTheHintAndPlayDoesNot)
{
    startGame();
    frame();
    EXPECT_TRUE(hintShown());
    startNewGame();
    frame();
    EXPECT_FALSE(hintShown());
}

TEST_F(HelpFrames, F1DoesNothingOnTheGameOverScreen)
{
    startGame();
    startNewGame();
    frame();
    game->hero.hitPoints = 0;
    frame();
    ASSERT_TRUE(game->state.gameOver);
    keyDown(SDLK_F1);
    frame();
    EXPECT_FALSE(helpShown());
}

}  // namespace
