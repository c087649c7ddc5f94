// Walking without the mouse: the walk keys and a controller's D-pad and left stick walk the hero
// along the very cells, pixels and pictures a click's route takes it, a cell at a time for as
// long as they are held; a blocked cell is refused; a click takes over.
#include <functional>
#include <string>
#include <vector>

#include "hero/route_search.h"
#include "support/game_fixture.h"
#include "support/virtual_pad.h"

namespace {

// A wall down column 12 from row 3 to row 12, and a few stones, on a field of grass.
bool blockedCell(int column, int row)
{
    return (column == 12 && row >= 3 && row <= 12) || (column == 4 && row == 4) || (column == 18 && row == 7);
}

std::string walledField()
{
    std::string text = "25 17\n";
    for (int row = 0; row < 17; ++row) {
        for (int column = 0; column < 25; ++column) {
            text += blockedCell(column, row) ? "1 0 1 " : "1 0 0 ";
        }
        text += '\n';
    }
    return text;
}

// What the player sees of the hero in one frame.
struct Seen {
    int x;
    int y;
    int facing;
    int picture;  // the frame of the shown animation
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "(" << s.x << ", " << s.y << ") facing " << s.facing << " picture " << s.picture;
}

Seen seenOf(const Hero& hero)
{
    const Animation* shown = hero.facing == facingLeft    ? &hero.walkLeft
                             : hero.facing == facingRight ? &hero.walkRight
                             : hero.facing == facingUp    ? &hero.walkUp
                                                          : &hero.walkDown;
    return Seen{hero.centreX(), hero.centreY(), hero.facing, shown->frame};
}

// The keys that point a route digit's way.
std::vector<SDL_Keycode> keysOf(char digit, bool letters)
{
    const int d = digit - '0';
    std::vector<SDL_Keycode> keys;
    if (rowDelta[static_cast<size_t>(d)] < 0) {
        keys.push_back(letters ? SDLK_w : SDLK_UP);
    }
    if (rowDelta[static_cast<size_t>(d)] > 0) {
        keys.push_back(letters ? SDLK_s : SDLK_DOWN);
    }
    if (columnDelta[static_cast<size_t>(d)] < 0) {
        keys.push_back(letters ? SDLK_a : SDLK_LEFT);
    }
    if (columnDelta[static_cast<size_t>(d)] > 0) {
        keys.push_back(letters ? SDLK_d : SDLK_RIGHT);
    }
    return keys;
}

std::vector<SDL_GameControllerButton> buttonsOf(char digit)
{
    const int d = digit - '0';
    std::vector<SDL_GameControllerButton> buttons;
    if (rowDelta[static_cast<size_t>(d)] != 0) {
        buttons.push_back(rowDelta[static_cast<size_t>(d)] < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    if (columnDelta[static_cast<size_t>(d)] != 0) {
        buttons.push_back(columnDelta[static_cast<size_t>(d)] < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                                                                  : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    return buttons;
}

enum class Hand { arrows, letters, dpad, stick };

const char* nameOf(Hand hand)
{
    switch (hand) {
    case Hand::arrows: return "arrows";
    case Hand::letters: return "W A S D";
    case Hand::dpad: return "D-pad";
    case Hand::stick: return "left stick";
    }
    return "";
}

}  // namespace

class KeyWalk : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        tree->writeMap("01", walledField());
        // The dummy driver's window never has the keyboard focus, and SDL holds back a
        // controller's input from a game in the background.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }

    void TearDown() override
    {
        unplugVirtualPad(pad);
        GameOnOwnMaps::TearDown();
    }

    // A new game with the hero standing in the middle of a cell, the elf out of the way.
    void standAt(const Cell& cell)
    {
        startGame();
        startNewGame();
        moveMouse(790, 590);
        frame();
        game->elfA.aggroRange = 0;
        game->hero.placeAt(cell.column * 32 + 16, cell.row * 32 + 16);
        frame();
    }

    // The same game, the hero put back to stand on another cell.
    void putBackAt(const Cell& cell)
    {
        game->hero.placeAt(cell.column * 32 + 16, cell.row * 32 + 16);
        frame();
        ASSERT_EQ(game->hero.facing, facingIdle);
    }

    // Frames of the hero from now until it stands again (or a limit).
    std::vector<Seen> framesUntilIdle(const std::function<void()>& beforeFrame)
    {
        std::vector<Seen> seen;
        for (int n = 0; n < 2000; ++n) {
            beforeFrame();
            frame();
            seen.push_back(seenOf(game->hero));
            if (game->hero.facing == facingIdle) {
                break;
            }
        }
        return seen;
    }

    // The hand holds the way of one route digit; an empty digit lets go of everything.
    void hold(Hand hand, char digit)
    {
        if (hand == Hand::arrows || hand == Hand::letters) {
            for (const SDL_Keycode key : heldKeys) {
                keyUp(key);
            }
            heldKeys = digit == '\0' ? std::vector<SDL_Keycode>{} : keysOf(digit, hand == Hand::letters);
            for (const SDL_Keycode key : heldKeys) {
                keyDown(key);
            }
            return;
        }
        if (hand == Hand::dpad) {
            for (const auto b : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
                SDL_JoystickSetVirtualButton(pad, b, 0);
            }
            if (digit != '\0') {
                for (const auto b : buttonsOf(digit)) {
                    SDL_JoystickSetVirtualButton(pad, b, 1);
                }
            }
            return;
        }
        const int d = digit == '\0' ? -1 : digit - '0';
        const double x = d < 0 ? 0 : columnDelta[static_cast<size_t>(d)] * (d % 2 != 0 ? 0.7 : 1.0);
        const double y = d < 0 ? 0 : rowDelta[static_cast<size_t>(d)] * (d % 2 != 0 ? 0.7 : 1.0);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
    }

    // Whether the hero's advance of the coming frame ends the line it walks.
    bool stepEndsNextFrame() const
    {
        const Hero& hero = game->hero;
        const int points = static_cast<int>(hero.pathX.size());
        return hero.facing == facingIdle || !(hero.lineStep < points - hero.speed && hero.speed < points);
    }

    std::vector<SDL_Keycode> heldKeys;
    SDL_Joystick* pad = nullptr;
};

// For each start and goal: the click's walk, frame by frame, and the same walk steered by each
// hand, holding each step's way from the frame that decides it to the frame that takes it.
TEST_F(KeyWalk, EveryHandWalksTheClicksRouteFrameByFrame)
{
    struct Case {
        Cell start;
        Cell goal;
    };
    const Case cases[] = {
        {{9, 9}, {15, 9}},    // round the end of the wall
        {{2, 2}, {7, 7}},     // diagonal, past a stone
        {{20, 15}, {20, 5}},  // straight up, past another
        {{5, 14}, {1, 10}},
        {{11, 2}, {13, 3}},   // over the wall's top end
    };
    standAt(cases[0].start);
    pad = plugInVirtualPad();
    ASSERT_NE(pad, nullptr);
    for (int n = 0; n < 10 && game->gamepad.controllers.empty(); ++n) {
        frame();
    }
    ASSERT_FALSE(game->gamepad.controllers.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from (" << c.start.column << ", " << c.start.row << ") to ("
                                          << c.goal.column << ", " << c.goal.row << ")");
        putBackAt(c.start);
        const std::string route =
            game->routeSearch.findRoute(game->world.navGrid, c.start.column, c.start.row, c.goal.column, c.goal.row);
        ASSERT_FALSE(route.empty());
        int clickFrame = 0;
        const std::vector<Seen> byClick = framesUntilIdle([&] {
            if (clickFrame == 0) {
                click(c.goal.column * 32 + 16, c.goal.row * 32 + 16);
            } else if (clickFrame == 1) {
                releaseMouse();
            }
            clickFrame += 1;
        });
        ASSERT_EQ(game->hero.cell(), c.goal);
        for (const Hand hand : {Hand::arrows, Hand::letters, Hand::dpad, Hand::stick}) {
            SCOPED_TRACE(nameOf(hand));
            putBackAt(c.start);
            size_t next = 0;
            const std::vector<Seen> byHand = framesUntilIdle([&] {
                if (stepEndsNextFrame()) {
                    hold(hand, next < route.size() ? route[next] : '\0');
                    next += 1;
                }
            });
            hold(hand, '\0');
            EXPECT_EQ(byHand, byClick);
            EXPECT_EQ(game->hero.cell(), c.goal);
        }
    }
}

// Toward a blocked cell, straight or diagonal, the hero stands however long the key is held; a
// way that is free walks on.
TEST_F(KeyWalk, ABlockedCellIsRefusedAndTheHeroStands)
{
    standAt(Cell{11, 8});
    const Seen before = seenOf(game->hero);
    for (const std::vector<SDL_Keycode>& keys : std::vector<std::vector<SDL_Keycode>>{
             {SDLK_RIGHT}, {SDLK_d}, {SDLK_RIGHT, SDLK_DOWN}, {SDLK_w, SDLK_d}}) {
        for (const SDL_Keycode key : keys) {
            keyDown(key);
        }
        frame(40);
        EXPECT_EQ(seenOf(game->hero), before);
        for (const SDL_Keycode key : keys) {
            keyUp(key);
        }
        frame();
    }
    // A tap of a free way: one step, and the hero stands in the middle of the next cell.
    keyDown(SDLK_LEFT);
    keyUp(SDLK_LEFT);
    frame(40);
    EXPECT_EQ(game->hero.centreX(), 10 * 32 + 16);
    EXPECT_EQ(game->hero.centreY(), 8 * 32 + 16);
    EXPECT_EQ(game->hero.facing, facingIdle);
}

// Held, the walk goes on cell after cell without a standing frame between; let go, the hero
// ends the step it is on and stands in the middle of that cell.
TEST_F(KeyWalk, AHeldKeyWalksOnAndLettingGoEndsTheStep)
{
    standAt(Cell{2, 14});
    keyDown(SDLK_RIGHT);
    for (int n = 0; n < 17 * 3; ++n) {
        frame();
        ASSERT_NE(game->hero.facing, facingIdle) << "frame " << n;
    }
    keyUp(SDLK_RIGHT);
    frame(40);
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), 5 * 32 + 16 + 32);
    EXPECT_EQ(game->hero.centreY(), 14 * 32 + 16);
}

// A click takes over from the keys at once, and the keys wait until its walk has ended.
TEST_F(KeyWalk, AClickTakesOver)
{
    standAt(Cell{2, 14});
    keyDown(SDLK_UP);
    frame(5);
    click(8 * 32 + 16, 14 * 32 + 16);
    frame();
    releaseMouse();
    frame(200);
    // Still held: once the click's walk has ended, the keys walk on up from there.
    EXPECT_EQ(game->hero.cell().column, 8);
    EXPECT_LT(game->hero.cell().row, 14);
    keyUp(SDLK_UP);
    frame(40);
}

// While a menu is open the arrows walk its buttons and the world is frozen; the hero stands.
TEST_F(KeyWalk, TheMenusKeepTheArrows)
{
    standAt(Cell{2, 14});
    keyDown(SDLK_ESCAPE);
    frame();
    keyUp(SDLK_ESCAPE);
    ASSERT_TRUE(game->state.paused);
    const Seen before = seenOf(game->hero);
    keyDown(SDLK_DOWN);
    frame();
    keyUp(SDLK_DOWN);
    frame(30);
    EXPECT_EQ(game->pauseMenuFocus.focused, 0);
    EXPECT_EQ(seenOf(game->hero), before);
}
