// The key bindings' lines of settings.ini: written by key name, read back to the same table,
// and what a hand-edited or damaged line gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/settings.h"

namespace {

// Takes a table of key bindings through the settings text in both directions without touching a
// file. One test changes five bindings, formats the whole settings, looks for single lines in the
// text and then parses it back. The other parses short texts holding one or two key lines and
// compares both the resulting table and the full list of warnings. What a text leaves out keeps
// its default, so each expected table starts from the default bindings and differs in at most one
// action.
KeyBindings rebound()
{
    KeyBindings keys;
    bindKey(keys, KeyAction::pause, 0, KeyChord{SDLK_p});
    bindKey(keys, KeyAction::mute, 0, KeyChord{SDLK_i});  // the inventory's second key goes to M
    // The plus in this key's name is also the sign that joins Alt to a key, so the reader has to
    // tell the two apart in "Alt+Keypad +".
    bindKey(keys, KeyAction::help, 1, KeyChord{SDLK_KP_PLUS, true});
    bindKey(keys, KeyAction::space, 0, KeyChord{SDLK_COMMA});
    // The written line becomes "key_fullscreen_2 = =", where only the first equals sign separates
    // name from value.
    bindKey(keys, KeyAction::fullscreen, 1, KeyChord{SDLK_EQUALS});
    return keys;
}

}  // namespace

// The exact lines are checked before the round trip, because a writer and a reader that shared the
// same mistake would still agree with each other.
TEST(KeySettings, WrittenKeysReadBackToTheSameTable)
{
    Settings settings;
    settings.keys = rebound();
    const std::string text = formatSettings(settings);
    EXPECT_NE(text.find("key_pause = P\n"), std::string::npos) << text;
    // An empty place is still written, with nothing after the equals sign. A line left out would
    // mean the default on reading, not an absent key.
    EXPECT_NE(text.find("key_pause_2 =\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key_help_2 = Alt+Keypad +\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key_warp_and_restart = ,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key_fullscreen_2 = =\n"), std::string::npos) << text;
    const SettingsRead read = parseSettings(text, "s.ini");
    EXPECT_EQ(read.settings.keys, settings.keys);
    EXPECT_EQ(read.settings, settings);
    // The message after the check is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
    const SettingsRead defaults = parseSettings(formatSettings(Settings{}), "s.ini");
    EXPECT_EQ(defaults.settings.keys, KeyBindings{});
}

TEST(KeySettings, HandEditedAndDamagedKeyLines)
{
    // Replaces both places of one action, so a case has to spell out the second place as well: a
    // lone "key_mute = N" expects N and an empty second key.
    const auto with = [](KeyAction action, ActionKeys keys) {
        KeyBindings b;
        b.of(action) = keys;
        return b;
    };
    struct Case {
        const char* name;
        std::string text;
        KeyBindings expected;
        std::vector<std::string> warnings;
    };
    // Damage has two reaches. A name that cannot be read resets its action only: "key_inventory =
    // K" is good, yet "Kay" in the second place brings back both default keys. A clash between
    // actions resets the whole table, as when mute is given T, which route_overlay already holds.
    // The list is not const because the loop below adds more cases.
    std::vector<Case> cases = {
        {"a missing line keeps that place's default", "key_pause = P\n",
         with(KeyAction::pause, {KeyChord{SDLK_p}, {}}), {}},
        {"names are read without regard to case", "key_pause = escape\nkey_fullscreen_2 = alt+RETURN\n", KeyBindings{}, {}},
        {"an empty second place is no second key", "key_inventory_2 =\n", with(KeyAction::inventory, {KeyChord{SDLK_TAB}, {}}), {}},
        {"a name that does not read gives the action its defaults", "key_inventory = K\nkey_inventory_2 = Kay\n",
         KeyBindings{},
         {"s.ini: key_inventory_2: \"Kay\" is no key that can be bound, the action's default keys are used"}},
        {"an empty first place", "key_mute =\n", KeyBindings{},
         {"s.ini: key_mute: \"\" is no key that can be bound, the action's default keys are used"}},
        {"a reserved key", "key_mute = Left Alt\n", KeyBindings{},
         {"s.ini: key_mute: \"Left Alt\" is no key that can be bound, the action's default keys are used"}},
        {"a later good line for the same place wins", "key_mute = Nope\nkey_mute = N\n",
         with(KeyAction::mute, {KeyChord{SDLK_n}, {}}),
         {"s.ini: key_mute: \"Nope\" is no key that can be bound, the action's default keys are used"}},
        {"a later bad line for the same place wins", "key_mute = N\nkey_mute = Nope\n", KeyBindings{},
         {"s.ini: key_mute: \"Nope\" is no key that can be bound, the action's default keys are used"}},
        {"one key for two actions gives every action the default keys", "key_mute = T\n", KeyBindings{},
         {"s.ini: key bindings: T is bound to route_overlay and to mute, the default keys are used"}},
        {"a third place is no key of ours", "key_mute_3 = N\n", KeyBindings{}, {"s.ini: key_mute_3: unknown key, ignored"}},
        {"binary bytes", std::string("key_pause = \xff\x01\n"), KeyBindings{},
         {"s.ini: key_pause: \"\\xff\\x01\" is no key that can be bound, the action's default keys are used"}},
        {"a letter of another script is a key", "key_mute = \xD1\x91\n", with(KeyAction::mute, {KeyChord{0x451}, {}}), {}},
        {"a key the desktop usually takes, alone, is kept and said", "key_pause = Alt+Escape\n",
         with(KeyAction::pause, {KeyChord{SDLK_ESCAPE, true}, {}}),
         {"s.ini: key bindings: pause is bound only to Alt+Escape, which many desktops keep for themselves; it may "
          "never reach the game"}},
        {"both places on such keys", "key_inventory = Alt+Tab\nkey_inventory_2 = Alt+F4\n",
         with(KeyAction::inventory, {KeyChord{SDLK_TAB, true}, KeyChord{SDLK_F4, true}}),
         {"s.ini: key bindings: inventory is bound only to Alt+Tab and Alt+F4, which many desktops keep for "
          "themselves; it may never reach the game"}},
        {"beside a key that reaches the game it is not said", "key_inventory_2 = Alt+Tab\n",
         with(KeyAction::inventory, {KeyChord{SDLK_TAB}, KeyChord{SDLK_TAB, true}}), {}},
        {"Alt with another key is no desktop's", "key_pause = Alt+P\n", with(KeyAction::pause, {KeyChord{SDLK_p, true}, {}}),
         {}},
    };
    // Text that is no UTF-8 key name: SDL would take a lone byte for a keycode no keyboard sends.
    const char* const notKeyNames[] = {"\x80", "\xBF", "\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF5\x80\x80\x80",
                                       "\xC2\x85", "\x01", "\x7F", "Alt+\x80"};
    for (const char* name : notKeyNames) {
        std::string shown;
        for (const char* c = name; *c != '\0'; ++c) {
            // Plain char may be signed; 0x80 would then be negative, and shifting it would index
            // before the start of the digits.
            const auto byte = static_cast<unsigned char>(*c);
            const char* digits = "0123456789abcdef";
            // Builds the form the warning is expected to show: printable ASCII stays as it is,
            // another byte becomes a backslash, an x and two lowercase hex digits. For 0x80 the
            // digits are 8 (0x80 >> 4) and 0 (0x80 & 15), so "Alt+" followed by that byte is shown
            // as Alt+\x80.
            shown += byte >= 0x20 && byte < 0x7f ? std::string(1, *c) : std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
        }
        cases.push_back({name, std::string("key_pause = ") + name + "\n", KeyBindings{},
                         {"s.ini: key_pause: \"" + shown +
                          "\" is no key that can be bound, the action's default keys are used"}});
    }
    for (const Case& c : cases) {
        const SettingsRead read = parseSettings(c.text, "s.ini");
        EXPECT_EQ(read.settings.keys, c.expected) << c.name;
        // Comparing whole lists makes an extra, missing or reordered warning fail too.
        EXPECT_EQ(read.warnings, c.warnings) << c.name;
    }
}
