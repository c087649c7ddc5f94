// The event table, replayed through the real frame: each case is a script of events given to
// one frame, starting from a mode, and the flags it must leave.
#include "support/game_fixture.h"

#include "app/events.h"
#include "support/state_checks.h"

namespace {

enum class Shown { menu, playing, gameOver };

// What a case leaves of the input: whether the left button and Space hold a live press, and
// where the pointer is.
struct Presses {
    bool click = false;
    bool space = false;
    int mouseX = 0;
    int mouseY = 0;
};

struct EventCase {
    const char* name;
    Shown mode;
    std::vector<SDL_Event> events;
    GameState expectState;
    Presses expectInput;
};

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event keyDownEvent(SDL_Keycode sym, bool repeat = false) { return key(SDL_KEYDOWN, sym, repeat); }
SDL_Event keyUpEvent(SDL_Keycode sym) { return key(SDL_KEYUP, sym); }
SDL_Event button(Uint32 type, Uint8 which)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = 77;  // a position only decides whether a press landed on the picture
    e.button.y = 88;
    return e;
}
SDL_Event motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event windowEvent(SDL_WindowEventID which)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(which);
    return e;
}
SDL_Event quit()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

GameState stateFor(Shown mode)
{
    GameState s;
    s.mode = mode == Shown::menu ? Mode::title : mode == Shown::gameOver ? Mode::gameOver : Mode::playing;
    return s;
}

GameState with(GameState s, bool GameState::*flag, bool value)
{
    s.*flag = value;
    return s;
}

const SDL_Event leftDown = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
const SDL_Event leftUp = button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);

std::vector<EventCase> cases()
{
    const Presses space{false, true};
    const Presses click{true, false};
    const Presses moved{false, false, 120, 340};
    const Presses movedAndPressed{true, false, 120, 340};
    const GameState play = stateFor(Shown::playing);
    return {
        {"press and release in one frame: a press this frame", Shown::playing, {leftDown, leftUp}, play, click},
        {"a tap in the menu is a press there too", Shown::menu, {leftDown, leftUp}, stateFor(Shown::menu), click},
        {"a left press", Shown::playing, {leftDown}, play, click},
        {"the right button is ignored", Shown::playing, {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)}, play, {}},
        {"motion after a press in the menu cancels it", Shown::menu, {leftDown, motion(120, 340)},
         stateFor(Shown::menu), moved},
        {"motion after a tap in the menu cancels it", Shown::menu, {leftDown, leftUp, motion(120, 340)},
         stateFor(Shown::menu), moved},
        {"motion then a press in the menu keeps the press", Shown::menu, {motion(120, 340), leftDown},
         stateFor(Shown::menu), movedAndPressed},
        {"motion during play keeps the press", Shown::playing, {leftDown, motion(120, 340)}, play, movedAndPressed},
        {"Tab toggles the inventory in play", Shown::playing, {keyDownEvent(SDLK_TAB)},
         with(play, &GameState::inventoryOpen, true), {}},
        {"i toggles the inventory in play", Shown::playing, {keyDownEvent(SDLK_i)},
         with(play, &GameState::inventoryOpen, true), {}},
        {"held Tab's repeats do not toggle it back", Shown::playing,
         {keyDownEvent(SDLK_TAB), keyDownEvent(SDLK_TAB, true), keyDownEvent(SDLK_TAB, true)},
         with(play, &GameState::inventoryOpen, true), {}},
        {"held Esc's repeat does not close the pause menu", Shown::playing,
         {keyDownEvent(SDLK_ESCAPE), keyDownEvent(SDLK_ESCAPE, true)}, with(play, &GameState::paused, true), {}},
        {"Esc twice closes the pause menu again", Shown::playing, {keyDownEvent(SDLK_ESCAPE), keyDownEvent(SDLK_ESCAPE)},
         play, {}},
        {"t toggles the route overlay", Shown::playing, {keyDownEvent(SDLK_t)},
         with(play, &GameState::routeOverlay, true), {}},
        {"Tab, i, Esc and t do nothing in the menu", Shown::menu,
         {keyDownEvent(SDLK_TAB), keyDownEvent(SDLK_i), keyDownEvent(SDLK_ESCAPE), keyDownEvent(SDLK_t)},
         stateFor(Shown::menu), {}},
        {"Tab, i, Esc and t do nothing on the game-over screen", Shown::gameOver,
         {keyDownEvent(SDLK_TAB), keyDownEvent(SDLK_i), keyDownEvent(SDLK_ESCAPE), keyDownEvent(SDLK_t)},
         stateFor(Shown::gameOver), {}},
        {"Space counts in the menu", Shown::menu, {keyDownEvent(SDLK_SPACE)}, stateFor(Shown::menu), space},
        {"Space counts on the game-over screen", Shown::gameOver, {keyDownEvent(SDLK_SPACE)},
         stateFor(Shown::gameOver), space},
        {"Space tapped is a press this frame", Shown::playing, {keyDownEvent(SDLK_SPACE), keyUpEvent(SDLK_SPACE)}, play,
         space},
        {"other keys are ignored", Shown::playing, {keyDownEvent(SDLK_q), keyDownEvent(SDLK_RETURN), keyUpEvent(SDLK_TAB)},
         play, {}},
        {"window close stops the loop", Shown::playing, {quit()}, with(play, &GameState::running, false), {}},
        {"losing the focus in play opens the pause menu", Shown::playing, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         with(play, &GameState::paused, true), {}},
        {"losing it twice leaves the pause menu open", Shown::playing,
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         with(play, &GameState::paused, true), {}},
        {"the focus coming back leaves it open", Shown::playing,
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         with(play, &GameState::paused, true), {}},
        {"Esc then losing the focus leaves the pause menu open", Shown::playing,
         {keyDownEvent(SDLK_ESCAPE), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, with(play, &GameState::paused, true), {}},
        {"losing the focus in the menu changes nothing", Shown::menu, {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         stateFor(Shown::menu), {}},
        {"losing the focus on the game-over screen changes nothing", Shown::gameOver,
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, stateFor(Shown::gameOver), {}},
    };
}

}  // namespace

TEST(EventTable, EachCaseLeavesItsFlags)
{
    for (const EventCase& c : cases()) {
        GameState state = stateFor(c.mode);
        InputState input;
        beginInputFrame(input);
        for (const SDL_Event& event : c.events) {
            applyEvent(event, state, input);
        }
        expectSame(state, c.expectState, c.name);
        EXPECT_EQ(input.live(Action::click), c.expectInput.click) << c.name;
        EXPECT_EQ(input.live(Action::space), c.expectInput.space) << c.name;
        // Only motion moves the pointer; the other events must leave where it stands alone.
        EXPECT_EQ(input.mouseX, c.expectInput.mouseX) << c.name;
        EXPECT_EQ(input.mouseY, c.expectInput.mouseY) << c.name;
    }
}

// A press, a release and a tap of one action over a few frames: held, pressed this frame and
// released this frame as the steps of each frame see them.
TEST(InputRecord, HeldPressedAndReleasedFrameByFrame)
{
    struct Seen {
        bool held, pressed, released;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<bool>> frames;  // the presses (true) and releases of each frame
        std::vector<Seen> seen;
    };
    const std::vector<Case> table = {
        {"held over two frames", {{true}, {}, {false}}, {{true, true, false}, {true, false, false}, {false, false, true}}},
        {"a tap", {{true, false}, {}, {}}, {{true, true, false}, {false, false, true}, {false, false, false}}},
        {"a tap, then a press the next frame", {{true, false}, {true}, {}},
         {{true, true, false}, {true, true, true}, {true, false, false}}},
        {"a double tap in one frame", {{true, false, true, false}, {}}, {{true, true, false}, {false, false, true}}},
        {"a release with no press", {{false}}, {{false, false, false}}},
    };
    for (const Case& c : table) {
        for (const Action action : {Action::click, Action::space, Action::inventory}) {
            InputState input;
            for (size_t f = 0; f < c.frames.size(); ++f) {
                beginInputFrame(input);
                for (const bool down : c.frames[f]) {
                    if (down) {
                        notePress(input, action);
                    } else {
                        noteRelease(input, action);
                    }
                }
                const ActionState& state = input.of(action);
                const std::string where = std::string(c.name) + ", frame " + std::to_string(f);
                EXPECT_EQ(state.held, c.seen[f].held) << where;
                EXPECT_EQ(state.pressed, c.seen[f].pressed) << where;
                EXPECT_EQ(state.released, c.seen[f].released) << where;
            }
        }
    }
}

// Using up a press is one call: the press is no longer live, a key repeat does not bring it
// back, the next press does.
TEST(InputRecord, AUsedPressStaysUsedUntilTheNextPress)
{
    InputState input;
    beginInputFrame(input);
    notePress(input, Action::space);
    ASSERT_TRUE(input.live(Action::space));
    usePress(input, Action::space);
    EXPECT_FALSE(input.live(Action::space));
    beginInputFrame(input);
    notePress(input, Action::space, true);
    EXPECT_FALSE(input.live(Action::space)) << "a repeat is the same press";
    noteRelease(input, Action::space);
    beginInputFrame(input);
    notePress(input, Action::space);
    EXPECT_TRUE(input.live(Action::space));
}

// Through the real queue and frame: the pointer is (0, 0) until the first motion, and a press
// held still in the menu stays set frame after frame.
class EventFrames : public GameFixture {};

TEST_F(EventFrames, PointerStartsAtOriginAndAHeldStillPressLasts)
{
    startGame();
    frame();
    EXPECT_EQ(game->input.mouseX, 0);
    EXPECT_EQ(game->input.mouseY, 0);
    moveMouse(20, 20);  // away from every button
    frame();
    pressMouse();
    frame(3);
    EXPECT_TRUE(game->input.live(Action::click));
}

TEST_F(EventFrames, WindowCloseEndsTheLoopAfterThatFrame)
{
    startGame();
    frame();
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    frame();
    EXPECT_FALSE(game->state.running);
}

// A window close ends the program after the current frame, whatever the mode: the frame that
// handles it is still drawn in full (the pause menu or the game-over picture included).
TEST_F(EventFrames, WindowCloseInThePauseMenuOrOnTheGameOverScreenEndsAfterThatFrame)
{
    struct Case {
        const char* name;
        bool gameOver;
    };
    for (const Case& c : {Case{"pause menu", false}, Case{"game over", true}}) {
        SCOPED_TRACE(c.name);
        startGame();
        startNewGame();
        frame();
        if (c.gameOver) {
            game->hero.hitPoints = 0;
            frame();
            ASSERT_TRUE(game->state.gameOver());
        } else {
            keyDown(SDLK_ESCAPE);
            frame();
            ASSERT_TRUE(game->state.paused);
        }
        SDL_Event close{};
        close.type = SDL_QUIT;
        SDL_PushEvent(&close);
        frame();
        EXPECT_FALSE(game->state.running);
        // The closing frame was drawn: the pause menu's Save button, or the dark veil of the
        // game-over picture over the map.
        const Button& save = game->menu.saveButton;
        const SDL_Color seen = c.gameOver ? pixel(400, 100) : pixel(save.normal.x + save.normal.w / 2, save.normal.y + 2);
        const SDL_Color map = [&] {
            SDL_RenderClear(gRenderer);
            game->world.map.render();
            return c.gameOver ? pixel(400, 100) : pixel(save.normal.x + save.normal.w / 2, save.normal.y + 2);
        }();
        EXPECT_NE(describe(seen), describe(map)) << "the closing frame shows only the bare map";
        TearDown();
        SetUp();
    }
}

// Another window takes the focus during play: the next frame shows the pause menu over the
// frozen world, exactly as after Esc, and it stays when the focus comes back.
TEST_F(EventFrames, LosingTheFocusInPlayShowsThePauseMenuAndItStays)
{
    startGame();
    startNewGame();
    frame(5);
    const Button& save = game->menu.saveButton;
    const auto region = [&] {
        std::vector<Uint32> pixels(static_cast<size_t>(save.normal.w * save.normal.h));
        const SDL_Rect r{save.normal.x, save.normal.y, save.normal.w, save.normal.h};
        SDL_RenderReadPixels(gRenderer, &r, SDL_PIXELFORMAT_RGBA8888, pixels.data(), save.normal.w * 4);
        return pixels;
    };
    const auto playing = region();
    SDL_Event lost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&lost);
    frame();
    EXPECT_TRUE(game->state.paused);
    const auto paused = region();
    EXPECT_NE(paused, playing) << "the Save button is drawn";
    const int heroX = game->hero.centreX();
    SDL_Event gained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    frame(3);
    EXPECT_TRUE(game->state.paused);
    EXPECT_EQ(region(), paused);
    EXPECT_EQ(game->hero.centreX(), heroX);
    // Esc after it closes the menu, as after an Esc.
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(game->state.paused);
}
