#pragma once
#include <SDL_keycode.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// Every keyboard action of the game, in the order the bindings page lists them.
enum class KeyAction {
    inventory, routeOverlay, pause, space, help, fullscreen, mute, screenshot, drink, walkUp, walkDown, walkLeft, walkRight,
};
inline constexpr int keyActionCount = 13;

// The four that walk the hero a cell at a time. They alone may have the arrows: the arrows
// still walk the menus and work the settings panel while those are open.
constexpr bool walkAction(KeyAction action)
{
    return action == KeyAction::walkUp || action == KeyAction::walkDown || action == KeyAction::walkLeft ||
           action == KeyAction::walkRight;
}
inline constexpr int keysPerAction = 2;  // a first key, always set, and an optional second one

// One key, pressed with Alt or without. A key bound without Alt works with any modifiers held
// (Shift+Tab still opens the inventory); an Alt chord (Alt+Enter) only with Alt.
struct KeyChord {
    SDL_Keycode key = SDLK_UNKNOWN;
    bool alt = false;

    bool empty() const { return key == SDLK_UNKNOWN; }
    bool operator==(const KeyChord&) const = default;
};

using ActionKeys = std::array<KeyChord, keysPerAction>;

// The default keys: Tab and i, t, Esc, Space, F1, F11 and Alt+Enter, M, Q to drink a potion, and for a screenshot
// F12 and Print Screen (the desktop often keeps Print Screen for itself; where it leaves it, it
// is the game's). A browser keeps F12 and Print Screen: the page's screenshot is P. The walk:
// the arrows and W, S, A, D.
constexpr ActionKeys defaultKeysOf(KeyAction action)
{
    switch (action) {
    case KeyAction::inventory: return {KeyChord{SDLK_TAB}, KeyChord{SDLK_i}};
    case KeyAction::routeOverlay: return {KeyChord{SDLK_t}, KeyChord{}};
    case KeyAction::pause: return {KeyChord{SDLK_ESCAPE}, KeyChord{}};
    case KeyAction::space: return {KeyChord{SDLK_SPACE}, KeyChord{}};
    case KeyAction::help: return {KeyChord{SDLK_F1}, KeyChord{}};
    case KeyAction::fullscreen: return {KeyChord{SDLK_F11}, KeyChord{SDLK_RETURN, true}};
    case KeyAction::mute: return {KeyChord{SDLK_m}, KeyChord{}};
#ifdef __EMSCRIPTEN__
    case KeyAction::screenshot: return {KeyChord{SDLK_p}, KeyChord{}};
#else
    case KeyAction::screenshot: return {KeyChord{SDLK_F12}, KeyChord{SDLK_PRINTSCREEN}};
#endif
    case KeyAction::drink: return {KeyChord{SDLK_q}, KeyChord{}};
    case KeyAction::walkUp: return {KeyChord{SDLK_UP}, KeyChord{SDLK_w}};
    case KeyAction::walkDown: return {KeyChord{SDLK_DOWN}, KeyChord{SDLK_s}};
    case KeyAction::walkLeft: return {KeyChord{SDLK_LEFT}, KeyChord{SDLK_a}};
    case KeyAction::walkRight: return {KeyChord{SDLK_RIGHT}, KeyChord{SDLK_d}};
    }
    return {};
}

// Which keys do what. No key is in two places, and every action has its first key.
struct KeyBindings {
    std::array<ActionKeys, keyActionCount> keys = {
        defaultKeysOf(KeyAction::inventory), defaultKeysOf(KeyAction::routeOverlay),
        defaultKeysOf(KeyAction::pause),     defaultKeysOf(KeyAction::space),
        defaultKeysOf(KeyAction::help),      defaultKeysOf(KeyAction::fullscreen),
        defaultKeysOf(KeyAction::mute),      defaultKeysOf(KeyAction::screenshot),
        defaultKeysOf(KeyAction::drink),
        defaultKeysOf(KeyAction::walkUp),    defaultKeysOf(KeyAction::walkDown),
        defaultKeysOf(KeyAction::walkLeft),  defaultKeysOf(KeyAction::walkRight),
    };

    ActionKeys& of(KeyAction action) { return keys[static_cast<size_t>(action)]; }
    const ActionKeys& of(KeyAction action) const { return keys[static_cast<size_t>(action)]; }
    bool operator==(const KeyBindings&) const = default;
};

// The action a key press stands for: with Alt held an Alt chord of that key first (Keypad
// Enter counts as Enter there), then the key bound without Alt.
std::optional<KeyAction> actionOfPress(const KeyBindings& bindings, SDL_Keycode key, bool altHeld);

// Alt, Ctrl, Shift, the system keys and AltGr: never a key of their own, only part of a chord.
bool modifierKey(SDL_Keycode key);
// Keys that cannot be bound: the modifiers themselves (Alt makes chords) and the keys the
// settings panel is worked with (arrows, Enter, F2), bare; the arrows can be the walk's.
bool keyReserved(const KeyChord& chord, KeyAction action);
// Keys no action can have: as above, with the arrows allowed.
bool keyReservedForAll(const KeyChord& chord);

// What a binding did.
enum class BindResult { bound, unchanged, refused };

// Puts `chord` into one key place of an action. When another place holds it, the two swap,
// so the other action gets this place's old key. Refused for a reserved key, and when the
// place is an empty second place and the chord is the only key of another action (that one
// would be left without a key). A first place left empty takes the action's second key.
BindResult bindKey(KeyBindings& bindings, KeyAction action, int place, const KeyChord& chord);

// The name a key is kept under: SDL's key name, with "Alt+" before it for a chord; empty for
// no key.
std::string keyChordName(const KeyChord& chord);

// The chord a name stands for; false when it names no key SDL knows, or a reserved one. An
// empty name is no key (true, an empty chord).
bool keyChordFromName(const std::string& name, KeyChord& chord);

// The settings file's key for one key place: "key_inventory", "key_inventory_2".
std::string bindingSettingName(KeyAction action, int place);
bool bindingSettingOf(const std::string& name, KeyAction& action, int& place);

// Why a table read from a file cannot be used as it stands (a key in two places, an action
// without a key); empty when it can.
std::string bindingsFault(const KeyBindings& bindings);

// Chords that many desktops keep for themselves (Alt+Tab and Alt+Esc switch windows, Alt+F4
// closes one, Alt+Space opens its menu, Alt+F1, F2, F7 and F8 open launchers or move and size
// windows): bound, they may never reach the game.
bool desktopUsuallyTakes(const KeyChord& chord);

// Each action whose every key is such a chord, said for a warning ("pause is bound only to
// Alt+Escape"): bound so, the action may not be reachable at all.
std::vector<std::string> actionsOnlyOnDesktopKeys(const KeyBindings& bindings);
