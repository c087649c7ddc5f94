// A gamepad driven through the real frames: SDL's virtual joysticks, plugged in before the
// game starts or while it runs, pushed, pressed and pulled out, as a player's controller is.
#include <cmath>

#include "support/game_fixture.h"
#include "support/virtual_pad.h"
#include "ui/slot_list.h"

namespace {

class GamepadFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The dummy driver's window never has the keyboard focus, and SDL holds back a
        // controller's input from a game in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    void TearDown() override
    {
        unplug();
        GameFixture::TearDown();
    }

    void plugIn()
    {
        stick = plugInVirtualPad();
        ASSERT_NE(stick, nullptr);
    }
    void unplug() { unplugVirtualPad(stick); }
    // The stick that moves the pointer: the left one, but the right one while the world runs,
    // where the left one walks the hero.
    void push(double x, double y)
    {
        const GameState& state = game->state;
        const bool right = state.playing() && !state.paused && !state.inventoryOpen && !state.helpOpen &&
                           !state.slotListOpen;
        SDL_JoystickSetVirtualAxis(stick, right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(std::lround(x * 32767)));
        SDL_JoystickSetVirtualAxis(stick, right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(std::lround(y * 32767)));
    }
    void button(SDL_GameControllerButton which, bool down) { SDL_JoystickSetVirtualButton(stick, which, down ? 1 : 0); }
    void tap(SDL_GameControllerButton which)
    {
        button(which, true);
        frame();
        button(which, false);
        frame();
    }

    // Steers the pointer onto one exact pixel with the stick alone, the way a player eases off
    // as the pointer comes close, then lets go of the stick. False when it takes too long.
    bool steerTo(int x, int y)
    {
        for (int i = 0; i < 2000; ++i) {
            const double dx = x + 0.5 - (game->gamepad.stickOwnsPointer ? game->gamepad.pointerX : game->input.mouseX + 0.5);
            const double dy = y + 0.5 - (game->gamepad.stickOwnsPointer ? game->gamepad.pointerY : game->input.mouseY + 0.5);
            if (game->input.mouseX == x && game->input.mouseY == y) {
                push(0, 0);
                frame();
                return game->input.mouseX == x && game->input.mouseY == y;
            }
            const double distance = std::hypot(dx, dy);
            // Slowly over the last pixels: a push just beyond the dead zone.
            const double strength = distance > 40 ? 1.0 : distance > 4 ? 0.6 : 0.35;
            push(dx / distance * strength, dy / distance * strength);
            frame();
        }
        push(0, 0);
        return false;
    }

    SDL_Joystick* stick = nullptr;
};

// The first free cell of the row, right of the hero, a few cells away.
Cell freeCellRightOfHero(const Game& game)
{
    const Cell hero = game.hero.cell();
    for (int column = hero.column + 3; column < 25; ++column) {
        if (game.world.map.logicAt(hero.row, column) == logicFree) {
            return Cell{column, hero.row};
        }
    }
    return hero;
}

}  // namespace

TEST_F(GamepadFrames, AControllerPluggedInBeforeStartUpOrDuringPlayIsOpened)
{
    plugIn();
    startGame();
    frame();
    EXPECT_EQ(game->gamepad.controllers.size(), 1u) << "announced to the first frame";
    unplug();
    frame();
    EXPECT_TRUE(game->gamepad.controllers.empty());
    plugIn();
    frame();
    EXPECT_EQ(game->gamepad.controllers.size(), 1u) << "plugged in while the game runs";
}

TEST_F(GamepadFrames, TheStickMovesThePointerWithADeadZoneAndAcceleration)
{
    startGame();
    plugIn();
    moveMouse(100, 200);
    frame();
    push(0.15, 0.15);  // inside the dead zone
    frame(20);
    EXPECT_EQ(game->input.mouseX, 100);
    EXPECT_EQ(game->input.mouseY, 200);

    push(1, 0);
    std::vector<int> xs;
    for (int i = 0; i < 40; ++i) {
        frame();
        xs.push_back(game->input.mouseX);
        EXPECT_EQ(game->input.mouseY, 200);
    }
    EXPECT_GT(xs[0], 100);
    const int firstStep = xs[1] - xs[0];
    const int laterStep = xs[39] - xs[38];
    EXPECT_GT(laterStep, firstStep) << "a push held out speeds up";
    // The system pointer is put where the stick put the game's.
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(x, game->input.mouseX);
    EXPECT_EQ(y, game->input.mouseY);
    push(0, 0);
    frame(2);
    EXPECT_TRUE(game->gamepad.stickOwnsPointer) << "the warp's own motion does not hand the pointer to the mouse";
    push(1, 0);

    // To the window's edge and no further.
    frame(200);
    EXPECT_EQ(game->input.mouseX, 799);
    push(-1, -1);
    frame(300);
    EXPECT_EQ(game->input.mouseX, 0);
    EXPECT_EQ(game->input.mouseY, 0);

    // A gentle push crosses every pixel.
    push(0, 0);
    frame();
    push(0, 0.35);
    int last = game->input.mouseY;
    for (int i = 0; i < 120; ++i) {
        frame();
        EXPECT_LE(game->input.mouseY - last, 1);
        last = game->input.mouseY;
    }
    EXPECT_GT(last, 5);
}

TEST_F(GamepadFrames, WhicheverMovedLastOwnsThePointer)
{
    startGame();
    plugIn();
    push(1, 0);
    frame(10);
    const int stickX = game->input.mouseX;
    push(0, 0);
    frame();
    moveMouse(400, 400);
    frame();
    EXPECT_EQ(game->input.mouseX, 400);
    EXPECT_FALSE(game->gamepad.stickOwnsPointer);
    push(0, 1);
    frame();
    EXPECT_EQ(game->input.mouseX, 400) << "the stick goes on from where the mouse left the pointer, not " << stickX;
    EXPECT_GT(game->input.mouseY, 400);
}

TEST_F(GamepadFrames, AOnNewGameStartsTheGame)
{
    startGame();
    plugIn();
    frame();
    const Button& newGame = game->menu.newGameButton;
    ASSERT_TRUE(steerTo(newGame.normal.x + newGame.normal.w / 2, newGame.normal.y + newGame.normal.h / 2));
    EXPECT_TRUE(game->state.inTitle());
    button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.inTitle());
    button(SDL_CONTROLLER_BUTTON_A, false);
    frame();
    EXPECT_FALSE(game->input.live(Action::click));
}

TEST_F(GamepadFrames, AStickMovingAfterThePressInTheMenuLetsGoOfItAsTheMouseDoes)
{
    startGame();
    plugIn();
    frame();
    const Button& newGame = game->menu.newGameButton;
    ASSERT_TRUE(steerTo(newGame.normal.x + 5, newGame.normal.y + newGame.normal.h / 2));
    button(SDL_CONTROLLER_BUTTON_A, true);
    push(1, 0);
    frame(3);
    EXPECT_TRUE(game->state.inTitle()) << "a press followed by motion is no click in the menu";
}

TEST_F(GamepadFrames, AOnAFreeCellWalksTheHeroThere)
{
    startGame();
    plugIn();
    startNewGame();
    frame();
    const Cell target = freeCellRightOfHero(*game);
    ASSERT_NE(target.column, game->hero.cell().column) << "no free cell on the hero's row";
    const int tile = game->world.map.tileWidth();
    ASSERT_TRUE(steerTo(target.column * tile + tile / 2, target.row * game->world.map.tileHeight() + 3));
    tap(SDL_CONTROLLER_BUTTON_A);
    frame(200);
    EXPECT_EQ(game->hero.cell().column, target.column);
    EXPECT_EQ(game->hero.cell().row, target.row);
    EXPECT_EQ(game->hero.facing, facingIdle);
}

TEST_F(GamepadFrames, ButtonsAreTheKeysTheyStandFor)
{
    startGame();
    plugIn();
    startNewGame();
    frame();
    struct Case {
        const char* name;
        SDL_GameControllerButton button;
        bool GameState::*flag;
    };
    for (const Case& c : {Case{"Start pauses", SDL_CONTROLLER_BUTTON_START, &GameState::paused},
                          Case{"B pauses", SDL_CONTROLLER_BUTTON_B, &GameState::paused},
                          Case{"Y opens the inventory", SDL_CONTROLLER_BUTTON_Y, &GameState::inventoryOpen},
                          Case{"Back shows the route", SDL_CONTROLLER_BUTTON_BACK, &GameState::routeOverlay}}) {
        EXPECT_FALSE(game->state.*c.flag) << c.name;
        tap(c.button);
        EXPECT_TRUE(game->state.*c.flag) << c.name;
        tap(c.button);
        EXPECT_FALSE(game->state.*c.flag) << c.name << ", again: closes";
    }
    button(SDL_CONTROLLER_BUTTON_X, true);
    frame();
    EXPECT_TRUE(game->input.live(Action::space)) << "X is Space";
    button(SDL_CONTROLLER_BUTTON_X, false);
    frame();
    EXPECT_FALSE(game->input.live(Action::space));
    // Keyboard bindings are the keyboard's: a controller's Start still pauses with Esc bound away.
    ASSERT_EQ(bindKey(game->settings.keys, KeyAction::pause, 0, KeyChord{SDLK_p}), BindResult::bound);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game->state.paused);
}

TEST_F(GamepadFrames, UnpluggingInTheMiddleOfAWalkLeavesASoundGame)
{
    startGame();
    plugIn();
    startNewGame();
    frame();
    const Cell target = freeCellRightOfHero(*game);
    const int tile = game->world.map.tileWidth();
    ASSERT_TRUE(steerTo(target.column * tile + tile / 2, target.row * game->world.map.tileHeight() + 3));
    button(SDL_CONTROLLER_BUTTON_A, true);  // held, as the pad is pulled out
    button(SDL_CONTROLLER_BUTTON_X, true);
    push(0.9, 0);
    frame(3);
    ASSERT_NE(game->hero.facing, facingIdle) << "walking";
    unplug();
    frame();
    EXPECT_TRUE(game->gamepad.controllers.empty());
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_FALSE(game->input.live(Action::space));
    EXPECT_FALSE(game->gamepad.stickOwnsPointer);
    const int pointerX = game->input.mouseX;
    frame(200);
    EXPECT_EQ(game->input.mouseX, pointerX) << "nothing moves the pointer any more";
    EXPECT_EQ(game->hero.facing, facingIdle) << "the walk ended";
    EXPECT_TRUE(game->state.playing());
    // The mouse works as ever, and a controller plugged in again works too.
    moveMouse(100, 100);
    frame();
    EXPECT_EQ(game->input.mouseX, 100);
    plugIn();
    frame();
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(game->state.paused);
}

// SDL lets go of a vanishing controller's buttons before it says the controller is gone, but
// not every way a controller goes away passes through that: the game lets go of its own.
TEST_F(GamepadFrames, AControllerGoneWithoutLettingGoOfItsButtonsLeavesNoPressBehind)
{
    startGame();
    plugIn();
    moveMouse(20, 20);  // away from every button of the menu: a still press lasts here
    frame();
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_X, true);
    frame(2);
    ASSERT_TRUE(game->input.live(Action::click));
    ASSERT_TRUE(game->input.live(Action::space));
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = SDL_JoystickInstanceID(stick);
    SDL_PushEvent(&gone);
    frame();
    EXPECT_TRUE(game->gamepad.controllers.empty());
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_FALSE(game->input.live(Action::space));
}

// The slot list with a controller: A presses the row under the pointer, B backs out of the
// question and then out of the list, as Esc does; the pause menu stays.
TEST_F(GamepadFrames, APressesASlotAndBBacksOutOfTheList)
{
    startGame();
    plugIn();
    startNewGame();
    frame();
    game->elfA.aggroRange = 0;
    writeSlot(1, "100 100 02 7 75 440 5 200 200 5 ");
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game->state.paused);
    const Button& save = game->menu.saveButton;
    moveMouse(save.normal.x + 10, save.normal.y + 10);
    frame();
    tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(game->state.slotListOpen);
    const Sprite row = slotRowArea(game->slotList, 0);  // slot 1, used: the question
    moveMouse(row.x + 30, row.y + 20);
    frame();
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(game->slotList.confirming, 0);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(game->slotList.confirming, -1);
    EXPECT_TRUE(game->state.slotListOpen);
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_TRUE(game->state.paused);
    EXPECT_EQ(readSlot(1), "100 100 02 7 75 440 5 200 200 5 ");
}

// The D-pad walks the menus as the arrow keys do, and A presses the button walked to; with no
// walk, A stays the left mouse button at the pointer.
TEST_F(GamepadFrames, TheDPadWalksTheMenusAndAPressesTheButtonWalkedTo)
{
    startGame();
    plugIn();
    moveMouse(100, 560);  // clear of every button
    frame();
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(game->state.inTitle()) << "A with no walk presses where the pointer is: nothing there";
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(game->mainMenuFocus.focused, 0);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(game->mainMenuFocus.focused, 2);
    tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(game->mainMenuFocus.focused, 0);
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(game->state.playing()) << "New game";
    ASSERT_TRUE(game->state.introOpen);
    tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(game->state.introOpen) << "a button closes the intro card";
    EXPECT_FALSE(game->state.paused) << "and does nothing else";

    frame();
    tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(game->state.paused);
    tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(game->pauseMenuFocus.focused, 4) << "Resume, Main menu, Load, Save, Exit: up from none is the last";
    tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(game->state.running) << "Exit";
}
