// Rebound keys through the event table: a bound key changes exactly what the default key changes,
// in every mode, with Space's press and release and the key repeats; a key bound away changes
// nothing; and the bindings of settings.ini reach the running game.
#include <fstream>
#include <map>

#include "support/settings_fixture.h"

#include "app/events.h"
#include "support/state_checks.h"

namespace fs = std::filesystem;

namespace {

// Runs short scripts of key events through applyEvent twice, once with the default bindings and
// keys and once with the moved bindings and the keys translated to match, then compares the
// GameState and InputState left behind. Each run starts from a fresh state built for its mode, so
// any difference comes from the bindings alone. The fixture tests further down start the whole
// game instead: they write a settings file before start-up or change the bindings in memory, send
// keys, and look at the state after a frame.
enum class Shown { menu, playing, paused, inventory, gameOver };

// Pause and inventory are flags on top of Mode::playing, not modes of their own: Shown::paused
// gives Mode::playing with paused set and inventoryOpen clear.
GameState stateFor(Shown mode)
{
    GameState s;
    s.mode = mode == Shown::menu ? Mode::title : mode == Shown::gameOver ? Mode::gameOver : Mode::playing;
    s.paused = mode == Shown::paused;
    s.inventoryOpen = mode == Shown::inventory;
    return s;
}

// A step carries no modifier, and run leaves the event's modifiers at zero, so a script cannot
// express an Alt chord.
struct Step {
    Uint32 type;
    SDL_Keycode key;
    bool repeat = false;
};

// Every action moved to keys of no action before: the inventory to K and J, the overlay to Y,
// pause to P, Space to Z, the help to H, full screen to F10 and Alt+F, mute to N.
KeyBindings movedEverywhere()
{
    KeyBindings b;
    const std::pair<KeyAction, ActionKeys> moved[] = {
        {KeyAction::inventory, {KeyChord{SDLK_k}, KeyChord{SDLK_j}}}, {KeyAction::routeOverlay, {KeyChord{SDLK_y}, {}}},
        {KeyAction::pause, {KeyChord{SDLK_p}, {}}},                   {KeyAction::space, {KeyChord{SDLK_z}, {}}},
        {KeyAction::help, {KeyChord{SDLK_h}, {}}},                     {KeyAction::fullscreen, {KeyChord{SDLK_F10}, KeyChord{SDLK_f, true}}},
        {KeyAction::mute, {KeyChord{SDLK_n}, {}}},
    };
    // The assignment replaces both of an action's keys at once. An empty second chord therefore
    // clears that slot too, and no default key stays behind in it.
    for (const auto& [action, keys] : moved) {
        b.of(action) = keys;
    }
    return b;
}

// Must agree with movedEverywhere, slot by slot: Tab and i, the inventory's two default keys,
// become K and J, so both slots get tested. A key used in a script needs an entry here, because
// run looks it up with at(), which throws for a missing one.
const std::map<SDL_Keycode, SDL_Keycode> movedKey = {
    {SDLK_TAB, SDLK_k}, {SDLK_i, SDLK_j}, {SDLK_t, SDLK_y}, {SDLK_ESCAPE, SDLK_p}, {SDLK_SPACE, SDLK_z},
};

// The script as the queue gives it, put through the bindings as the frame's event polling does.
void run(const std::vector<Step>& script, const KeyBindings& bindings, bool useMovedKeys, GameState& state,
         InputState& input)
{
    for (const Step& step : script) {
        SDL_Event event{};
        event.type = step.type;
        event.key.repeat = step.repeat ? 1 : 0;
        event.key.keysym.sym = useMovedKeys ? movedKey.at(step.key) : step.key;
        applyEvent(event, state, input, {}, bindings);
    }
}

struct Script {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<Script> scripts = {
    {"Tab", {{SDL_KEYDOWN, SDLK_TAB}}},
    {"i", {{SDL_KEYDOWN, SDLK_i}}},
    {"Tab held: its repeats", {{SDL_KEYDOWN, SDLK_TAB}, {SDL_KEYDOWN, SDLK_TAB, true}, {SDL_KEYDOWN, SDLK_TAB, true}}},
    {"Esc", {{SDL_KEYDOWN, SDLK_ESCAPE}}},
    {"Esc twice", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYDOWN, SDLK_ESCAPE}}},
    {"t", {{SDL_KEYDOWN, SDLK_t}}},
    {"t held: its repeat", {{SDL_KEYDOWN, SDLK_t}, {SDL_KEYDOWN, SDLK_t, true}}},
    {"Space down", {{SDL_KEYDOWN, SDLK_SPACE}}},
    {"Space down and up", {{SDL_KEYDOWN, SDLK_SPACE}, {SDL_KEYUP, SDLK_SPACE}}},
    {"Space up alone", {{SDL_KEYUP, SDLK_SPACE}}},
    {"everything at once", {{SDL_KEYDOWN, SDLK_TAB}, {SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYDOWN, SDLK_t}, {SDL_KEYDOWN, SDLK_SPACE}}},
};

constexpr Shown everyMode[] = {Shown::menu, Shown::playing, Shown::paused, Shown::inventory, Shown::gameOver};

}  // namespace

TEST(BoundKeys, ABoundKeyChangesWhatTheDefaultKeyChanges)
{
    const KeyBindings moved = movedEverywhere();
    for (const Shown mode : everyMode) {
        for (const Script& script : scripts) {
            const std::string name = std::string(script.name) + " in mode " + std::to_string(static_cast<int>(mode));
            GameState defaultState = stateFor(mode);
            InputState defaultInput;
            run(script.steps, KeyBindings{}, false, defaultState, defaultInput);
            GameState boundState = stateFor(mode);
            InputState boundInput;
            run(script.steps, moved, true, boundState, boundInput);
            expectSame(boundState, defaultState, name);
            expectSame(boundInput, defaultInput, name);
            // The warp latch is cleared by the release of the bound key too.
            InputState latched;
            latched.of(Action::space).held = latched.of(Action::space).used = true;
            // Copied before either release is applied, so both runs start from the same latched
            // press.
            InputState latchedToo = latched;
            GameState s1 = stateFor(mode);
            GameState s2 = stateFor(mode);
            run({{SDL_KEYUP, SDLK_SPACE}}, KeyBindings{}, false, s1, latched);
            run({{SDL_KEYUP, SDLK_SPACE}}, moved, true, s2, latchedToo);
            expectSame(latchedToo, latched, name + ", latched");
        }
    }
}

TEST(BoundKeys, DefaultKeysBoundAwayChangeNothing)
{
    const KeyBindings moved = movedEverywhere();
    for (const Shown mode : everyMode) {
        for (const Script& script : scripts) {
            const std::string name = std::string(script.name) + " in mode " + std::to_string(static_cast<int>(mode));
            GameState state = stateFor(mode);
            InputState input;
            // Only "Space up alone" starts with a release, so only there does Space begin held and
            // used. From a cleared state a release that wrongly got through would change nothing,
            // and the test could not notice it.
            input.of(Action::space).held = input.of(Action::space).used = script.steps.front().type == SDL_KEYUP;
            const InputState before = input;
            run(script.steps, moved, false, state, input);
            expectSame(state, stateFor(mode), name);
            expectSame(input, before, name);
        }
    }
}

// Through the real start-up and frames: the bindings settings.ini keeps are the ones the keys
// follow, and a name that does not read gives its action the default keys with one warning.
using BoundKeyFrames = GameWithSettingsFile;

TEST_F(BoundKeyFrames, KeysReadFromTheSettingsFileDriveTheGame)
{
    // Has to be written before startGame, which reads it. The inventory line names only the first
    // key, so K replaces Tab while i stays in the second slot.
    writeFile("[keys]\nkey_inventory = K\nkey_pause = Tab\nkey_route_overlay = Nonsense\n");
    testing::internal::CaptureStderr();
    startGame();
    const std::string warnings = testing::internal::GetCapturedStderr();
    // Compares the whole captured output, so a second warning, or one about the two readable
    // lines, fails as well.
    EXPECT_EQ(warnings, "quendrath: warning: " + file().string() +
                            ": key_route_overlay: \"Nonsense\" is no key that can be bound, the action's default keys "
                            "are used\n");
    startNewGame();
    frame();
    keyDown(SDLK_k);
    frame();
    EXPECT_TRUE(game->state.inventoryOpen) << "K is the inventory's";
    keyDown(SDLK_i);
    frame();
    EXPECT_FALSE(game->state.inventoryOpen) << "i stayed the inventory's second key";
    keyDown(SDLK_TAB);
    frame();
    EXPECT_TRUE(game->state.paused) << "Tab is pause's now";
    EXPECT_FALSE(game->state.inventoryOpen);
    // The game is already paused by Tab. An Esc that still belonged to pause would switch it off
    // again, so staying paused is the proof.
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(game->state.paused) << "Esc was bound away";
    keyDown(SDLK_t);
    frame();
    EXPECT_TRUE(game->state.routeOverlay) << "the unreadable overlay key fell back to t";
}

TEST_F(BoundKeyFrames, FullScreenFollowsItsKeysAsTheyAreBound)
{
    // Both full screen slots are given, which leaves F11 without an action, and Alt+Return goes to
    // mute.
    writeFile("[keys]\nkey_fullscreen = F10\nkey_fullscreen_2 = Alt+F\nkey_mute = Alt+Return\n");
    startGame();
    frame();
    struct Case {
        const char* name;
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool flips;
    };
    const std::vector<Case> cases = {
        {"its first key", SDLK_F10, 0, false, true},
        {"its first key held: a repeat", SDLK_F10, 0, true, false},
        {"its Alt chord", SDLK_f, KMOD_LALT, false, true},
        {"F alone is no chord", SDLK_f, 0, false, false},
        {"F11, bound away", SDLK_F11, 0, false, false},
        {"Alt+Enter, mute's now", SDLK_RETURN, KMOD_LALT, false, false},
    };
    // The cases share one game and each starts where the last one ended, so they compare with the
    // value before the key instead of a fixed one. F10 flips full screen, its repeat leaves it,
    // Alt+F flips it back, and the other three leave it there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = game->settings.fullscreen;
        const bool wasMuted = game->state.muted;
        keyDown(c.key, c.repeat, c.mod);
        frame();
        EXPECT_EQ(game->settings.fullscreen != before, c.flips);
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so a nonzero
        // result covers either kind of full screen.
        const bool inFullScreen = (SDL_GetWindowFlags(game->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        EXPECT_EQ(inFullScreen, game->settings.fullscreen) << "the window follows at once";
        // Checked in every case: Alt+Return must flip the sound, and no other key may.
        EXPECT_EQ(game->state.muted != wasMuted, c.key == SDLK_RETURN);
    }
}

TEST_F(BoundKeyFrames, ARebindingIsWrittenAtOnceAndDefaultsRestoreTheDefaultKeys)
{
    startGame();
    frame();
    ASSERT_EQ(bindKey(game->settings.keys, KeyAction::space, 0, KeyChord{SDLK_x}), BindResult::bound);
    // One frame is all the game gets between the rebinding and the file being read back.
    frame();
    // Binary mode keeps line ends untranslated, so the search below matches a bare \n exactly.
    std::ifstream in(file(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("key_warp_and_restart = X\n"), std::string::npos) << text;
    keyDown(SDLK_x);
    frame();
    EXPECT_TRUE(game->input.live(Action::space));
    keyUp(SDLK_x);
    frame();
    EXPECT_FALSE(game->input.of(Action::space).held);
    // Replaces the bindings of every action, not just Space's. The X pressed next must leave Space
    // unheld, and the real Space key must work again.
    game->settings.keys = KeyBindings{};
    keyDown(SDLK_x);
    frame();
    EXPECT_FALSE(game->input.of(Action::space).held);
    keyDown(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->input.live(Action::space));
}
