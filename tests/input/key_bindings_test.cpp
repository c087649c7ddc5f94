// The binding table on its own: the swap rule, the refusals that keep every action a key, the
// defaults, the names keys are kept under, and which action a press or a release stands for.
#include <SDL_events.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_record.h"
#include "input/key_bindings.h"

namespace {

constexpr KeyAction everyAction[] = {KeyAction::inventory, KeyAction::routeOverlay, KeyAction::pause,
                                     KeyAction::space,     KeyAction::help,         KeyAction::fullscreen,
                                     KeyAction::mute,      KeyAction::walkUp,       KeyAction::walkDown,
                                     KeyAction::walkLeft,  KeyAction::walkRight};

// Every key of a table, once each, and every action with its first key.
void expectSound(const KeyBindings& bindings, const std::string& name)
{
    EXPECT_EQ(bindingsFault(bindings), "") << name;
    for (const KeyAction action : everyAction) {
        EXPECT_FALSE(bindings.of(action)[0].empty()) << name;
    }
}

// The actions a key press or release stands for, as the event table is given them.
std::vector<Action> actionsOf(const KeyBindings& bindings, Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE)
{
    if (type == SDL_KEYUP) {
        return actionsOfRelease(bindings, key);
    }
    std::vector<Action> actions;
    if (const std::optional<Action> action = actionOfKey(bindings, key, (mod & KMOD_ALT) != 0)) {
        actions.push_back(*action);
    }
    if (const std::optional<Action> fixed = fixedActionBesides(bindings, key, (mod & KMOD_ALT) != 0)) {
        actions.push_back(*fixed);
    }
    return actions;
}

}  // namespace

TEST(KeyBindings, DefaultsAreTheGamesKeys)
{
    const KeyBindings bindings;
    EXPECT_EQ(bindings.of(KeyAction::inventory), (ActionKeys{KeyChord{SDLK_TAB}, KeyChord{SDLK_i}}));
    EXPECT_EQ(bindings.of(KeyAction::routeOverlay), (ActionKeys{KeyChord{SDLK_t}, KeyChord{}}));
    EXPECT_EQ(bindings.of(KeyAction::pause), (ActionKeys{KeyChord{SDLK_ESCAPE}, KeyChord{}}));
    EXPECT_EQ(bindings.of(KeyAction::space), (ActionKeys{KeyChord{SDLK_SPACE}, KeyChord{}}));
    EXPECT_EQ(bindings.of(KeyAction::help), (ActionKeys{KeyChord{SDLK_F1}, KeyChord{}}));
    EXPECT_EQ(bindings.of(KeyAction::fullscreen), (ActionKeys{KeyChord{SDLK_F11}, KeyChord{SDLK_RETURN, true}}));
    EXPECT_EQ(bindings.of(KeyAction::mute), (ActionKeys{KeyChord{SDLK_m}, KeyChord{}}));
    EXPECT_EQ(bindings.of(KeyAction::walkUp), (ActionKeys{KeyChord{SDLK_UP}, KeyChord{SDLK_w}}));
    EXPECT_EQ(bindings.of(KeyAction::walkDown), (ActionKeys{KeyChord{SDLK_DOWN}, KeyChord{SDLK_s}}));
    EXPECT_EQ(bindings.of(KeyAction::walkLeft), (ActionKeys{KeyChord{SDLK_LEFT}, KeyChord{SDLK_a}}));
    EXPECT_EQ(bindings.of(KeyAction::walkRight), (ActionKeys{KeyChord{SDLK_RIGHT}, KeyChord{SDLK_d}}));
    expectSound(bindings, "defaults");
}

TEST(KeyBindings, BindingFollowsTheSwapRule)
{
    struct Case {
        const char* name;
        KeyAction action;
        int place;
        KeyChord chord;
        BindResult result;
        std::vector<std::pair<KeyAction, ActionKeys>> expected;  // the actions that changed
    };
    const std::vector<Case> cases = {
        {"a free key replaces the place's key", KeyAction::pause, 0, KeyChord{SDLK_p}, BindResult::bound,
         {{KeyAction::pause, {KeyChord{SDLK_p}, KeyChord{}}}}},
        {"a free key fills an empty second place", KeyAction::pause, 1, KeyChord{SDLK_p}, BindResult::bound,
         {{KeyAction::pause, {KeyChord{SDLK_ESCAPE}, KeyChord{SDLK_p}}}}},
        {"a key bound elsewhere swaps the two places", KeyAction::pause, 0, KeyChord{SDLK_t}, BindResult::bound,
         {{KeyAction::pause, {KeyChord{SDLK_t}, KeyChord{}}}, {KeyAction::routeOverlay, {KeyChord{SDLK_ESCAPE}, KeyChord{}}}}},
        {"a second key bound elsewhere swaps too", KeyAction::mute, 0, KeyChord{SDLK_i}, BindResult::bound,
         {{KeyAction::mute, {KeyChord{SDLK_i}, KeyChord{}}}, {KeyAction::inventory, {KeyChord{SDLK_TAB}, KeyChord{SDLK_m}}}}},
        {"taking the second key of a two-key action into an empty place moves it", KeyAction::pause, 1,
         KeyChord{SDLK_i}, BindResult::bound,
         {{KeyAction::pause, {KeyChord{SDLK_ESCAPE}, KeyChord{SDLK_i}}}, {KeyAction::inventory, {KeyChord{SDLK_TAB}, KeyChord{}}}}},
        {"taking the first key of a two-key action moves its second key up", KeyAction::pause, 1, KeyChord{SDLK_TAB},
         BindResult::bound,
         {{KeyAction::pause, {KeyChord{SDLK_ESCAPE}, KeyChord{SDLK_TAB}}}, {KeyAction::inventory, {KeyChord{SDLK_i}, KeyChord{}}}}},
        {"an action's only key cannot go to an empty place", KeyAction::pause, 1, KeyChord{SDLK_t}, BindResult::refused, {}},
        {"the two keys of one action swap", KeyAction::inventory, 0, KeyChord{SDLK_i}, BindResult::bound,
         {{KeyAction::inventory, {KeyChord{SDLK_i}, KeyChord{SDLK_TAB}}}}},
        {"the key already there changes nothing", KeyAction::space, 0, KeyChord{SDLK_SPACE}, BindResult::unchanged, {}},
        {"Alt and a key is its own chord", KeyAction::mute, 1, KeyChord{SDLK_m, true}, BindResult::bound,
         {{KeyAction::mute, {KeyChord{SDLK_m}, KeyChord{SDLK_m, true}}}}},
        {"a chord bound elsewhere swaps", KeyAction::mute, 0, KeyChord{SDLK_RETURN, true}, BindResult::bound,
         {{KeyAction::mute, {KeyChord{SDLK_RETURN, true}, KeyChord{}}}, {KeyAction::fullscreen, {KeyChord{SDLK_F11}, KeyChord{SDLK_m}}}}},
        {"a modifier alone is refused", KeyAction::pause, 0, KeyChord{SDLK_LALT}, BindResult::refused, {}},
        {"the settings panel's arrows are refused", KeyAction::pause, 0, KeyChord{SDLK_UP}, BindResult::refused, {}},
        {"bare Enter is refused", KeyAction::space, 0, KeyChord{SDLK_RETURN}, BindResult::refused, {}},
        {"no key is refused", KeyAction::space, 0, KeyChord{}, BindResult::refused, {}},
        {"a place beyond the second is refused", KeyAction::space, 2, KeyChord{SDLK_p}, BindResult::refused, {}},
    };
    for (const Case& c : cases) {
        KeyBindings bindings;
        EXPECT_EQ(bindKey(bindings, c.action, c.place, c.chord), c.result) << c.name;
        KeyBindings expected;
        for (const auto& [action, keys] : c.expected) {
            expected.of(action) = keys;
        }
        EXPECT_EQ(bindings, expected) << c.name;
        expectSound(bindings, c.name);
    }
}

// However a player binds, no action is ever left without a key and no key does two things.
TEST(KeyBindings, AnyRunOfBindingsKeepsTheTableSound)
{
    const SDL_Keycode keys[] = {SDLK_TAB, SDLK_i, SDLK_t, SDLK_ESCAPE, SDLK_SPACE, SDLK_F1, SDLK_F11, SDLK_m, SDLK_p, SDLK_RETURN};
    KeyBindings bindings;
    unsigned seed = 7;
    for (int step = 0; step < 5000; ++step) {
        seed = seed * 1103515245u + 12345u;
        const auto action = static_cast<KeyAction>((seed >> 8) % keyActionCount);
        const int place = static_cast<int>((seed >> 12) % keysPerAction);
        const SDL_Keycode key = keys[(seed >> 16) % std::size(keys)];
        const bool alt = ((seed >> 24) & 3) == 0;
        bindKey(bindings, action, place, KeyChord{key, alt});
        ASSERT_EQ(bindingsFault(bindings), "") << "after step " << step;
    }
    bindings = KeyBindings{};  // "defaults"
    EXPECT_EQ(bindings, KeyBindings{});
}

TEST(KeyBindings, NamesAreSdlsKeyNamesAndReadBack)
{
    struct Case {
        KeyChord chord;
        const char* name;
    };
    for (const Case& c : {Case{KeyChord{SDLK_TAB}, "Tab"}, Case{KeyChord{SDLK_i}, "I"}, Case{KeyChord{SDLK_ESCAPE}, "Escape"},
                          Case{KeyChord{SDLK_SPACE}, "Space"}, Case{KeyChord{SDLK_F11}, "F11"},
                          Case{KeyChord{SDLK_RETURN, true}, "Alt+Return"}, Case{KeyChord{SDLK_PLUS, true}, "Alt++"},
                          Case{KeyChord{SDLK_KP_5}, "Keypad 5"}, Case{KeyChord{SDLK_UP}, "Up"}, Case{KeyChord{}, ""}}) {
        EXPECT_EQ(keyChordName(c.chord), c.name);
        KeyChord read{SDLK_z};
        EXPECT_TRUE(keyChordFromName(c.name, read)) << c.name;
        EXPECT_EQ(read, c.chord) << c.name;
    }
    KeyChord untouched{SDLK_z};
    // An arrow reads: the walk may have it (the table's check keeps it from every other action).
    for (const char* bad : {"Bogus", "Alt+", "Alt+Bogus", "Left Alt", "Return", "F2", "Tab Tab"}) {
        EXPECT_FALSE(keyChordFromName(bad, untouched)) << bad;
        EXPECT_EQ(untouched, KeyChord{SDLK_z}) << bad;
    }
    EXPECT_TRUE(keyChordFromName("alt+return", untouched));
    EXPECT_EQ(untouched, (KeyChord{SDLK_RETURN, true}));
}

TEST(KeyBindings, KeysStandForTheirActions)
{
    KeyBindings bindings;
    ASSERT_EQ(bindKey(bindings, KeyAction::inventory, 0, KeyChord{SDLK_k}), BindResult::bound);
    ASSERT_EQ(bindKey(bindings, KeyAction::space, 0, KeyChord{SDLK_t}), BindResult::bound);  // route overlay gets Space
    ASSERT_EQ(bindKey(bindings, KeyAction::fullscreen, 1, KeyChord{SDLK_f, true}), BindResult::bound);
    ASSERT_EQ(bindKey(bindings, KeyAction::pause, 1, KeyChord{SDLK_t, true}), BindResult::bound);
    struct Case {
        const char* name;
        Uint32 type;
        SDL_Keycode key;
        Uint16 mod;
        std::vector<Action> expected;
    };
    const Case cases[] = {
        {"a bound key", SDL_KEYDOWN, SDLK_k, KMOD_NONE, {Action::inventory}},
        {"a bound key with a modifier held", SDL_KEYDOWN, SDLK_k, KMOD_LSHIFT, {Action::inventory}},
        {"the action's second key", SDL_KEYDOWN, SDLK_i, KMOD_NONE, {Action::inventory}},
        {"a key bound away", SDL_KEYDOWN, SDLK_TAB, KMOD_NONE, {}},
        {"swapped keys, one way", SDL_KEYDOWN, SDLK_t, KMOD_NONE, {Action::space}},
        {"swapped keys, the other way", SDL_KEYDOWN, SDLK_SPACE, KMOD_NONE, {Action::routeOverlay}},
        {"Space's key with Alt is pause's", SDL_KEYDOWN, SDLK_t, KMOD_LALT, {Action::pause}},
        // A release ends whatever the key began, with Alt or without: no press is left hanging.
        {"Space's new key released", SDL_KEYUP, SDLK_t, KMOD_NONE, {Action::pause, Action::space}},
        {"Space's key released with Alt still held", SDL_KEYUP, SDLK_t, KMOD_LALT, {Action::pause, Action::space}},
        {"Space's old key released", SDL_KEYUP, SDLK_SPACE, KMOD_NONE, {Action::routeOverlay}},
        {"a chord", SDL_KEYDOWN, SDLK_f, KMOD_LALT, {Action::fullscreen}},
        {"a chord's key without Alt", SDL_KEYDOWN, SDLK_f, KMOD_NONE, {}},
        {"a chord bound away", SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT, {}},
        {"Enter without Alt is the panel's", SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, {Action::confirm}},
        {"Enter released", SDL_KEYUP, SDLK_RETURN, KMOD_NONE, {Action::confirm}},
        {"a key of no action", SDL_KEYDOWN, SDLK_z, KMOD_NONE, {}},
        {"a key of no action released", SDL_KEYUP, SDLK_z, KMOD_NONE, {}},
        {"an arrow walks, and walks the menus", SDL_KEYDOWN, SDLK_UP, KMOD_NONE, {Action::walkUp, Action::up}},
        {"an arrow released", SDL_KEYUP, SDLK_UP, KMOD_NONE, {Action::walkUp, Action::up}},
        {"a walk letter", SDL_KEYDOWN, SDLK_a, KMOD_NONE, {Action::walkLeft}},
        {"F2", SDL_KEYDOWN, SDLK_F2, KMOD_NONE, {Action::settings}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(actionsOf(bindings, c.type, c.key, c.mod), c.expected) << c.name;
    }
    const KeyBindings defaults;
    EXPECT_EQ(actionsOf(defaults, SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), std::vector<Action>{Action::fullscreen});
    EXPECT_EQ(actionsOf(defaults, SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT), std::vector<Action>{Action::fullscreen})
        << "Keypad Enter is Enter";
    EXPECT_EQ(actionsOf(defaults, SDL_KEYDOWN, SDLK_TAB, KMOD_LALT), std::vector<Action>{Action::inventory})
        << "Alt+Tab is Tab";
}
