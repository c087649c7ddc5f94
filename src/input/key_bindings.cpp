/*
 * Holds the rules of the key table: which action a press finds, which chords an action may have,
 * and how a table is changed, named for the settings and checked. bindKey edits a table in place
 * and keeps each chord in one place, swapping where needed. Names read back pass only the checks
 * that hold for all actions, so a table filled from them still needs bindingsFault for the rules
 * that depend on the action or on the other keys.
 */
#include "input/key_bindings.h"

#include <SDL_keyboard.h>
#include <SDL_stdinc.h>

#include <utility>

namespace {

constexpr KeyAction allActions[keyActionCount] = {KeyAction::inventory, KeyAction::routeOverlay, KeyAction::pause,
                                                  KeyAction::space,     KeyAction::help,         KeyAction::fullscreen,
                                                  KeyAction::mute,      KeyAction::screenshot,   KeyAction::drink,
                                                  KeyAction::walkUp,    KeyAction::walkDown,     KeyAction::walkLeft,
                                                  KeyAction::walkRight};

// These words are part of the setting names and of the messages. If one changes, bindingSettingOf
// no longer recognises the names written with the old word.
const char* settingWord(KeyAction action)
{
    switch (action) {
    case KeyAction::inventory: return "inventory";
    case KeyAction::routeOverlay: return "route_overlay";
    case KeyAction::pause: return "pause";
    case KeyAction::space: return "warp_and_restart";
    case KeyAction::help: return "help";
    case KeyAction::fullscreen: return "fullscreen";
    case KeyAction::mute: return "mute";
    case KeyAction::screenshot: return "screenshot";
    case KeyAction::drink: return "drink";
    case KeyAction::walkUp: return "walk_up";
    case KeyAction::walkDown: return "walk_down";
    case KeyAction::walkLeft: return "walk_left";
    case KeyAction::walkRight: return "walk_right";
    }
    return "";
}

// Moves a lone second key to the first place, because bindingsFault takes an empty first place for
// an action without a key. An action with both places empty stays as it is.
void closeGaps(KeyBindings& bindings)
{
    for (ActionKeys& keys : bindings.keys) {
        if (keys[0].empty() && !keys[1].empty()) {
            std::swap(keys[0], keys[1]);
        }
    }
}

}  // namespace

std::optional<KeyAction> actionOfPress(const KeyBindings& bindings, SDL_Keycode key, bool altHeld)
{
    if (key == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    if (altHeld) {
        for (const KeyAction action : allActions) {
            for (const KeyChord& chord : bindings.of(action)) {
                if (chord.alt && chord.key == key) {
                    return action;
                }
            }
        }
        // Keypad Enter stands in for Enter in a chord, unless it has a chord of its own.
        if (key == SDLK_KP_ENTER) {
            // The recursion goes one level deep, as the key is now Enter. It also settles the
            // answer for Keypad Enter with Alt: the bare search below is not reached, and
            // keyReservedForAll lets no action have bare Keypad Enter.
            return actionOfPress(bindings, SDLK_RETURN, true);
        }
    }
    // Also reached with Alt held when no chord matched: with the default keys Alt+M still mutes.
    for (const KeyAction action : allActions) {
        for (const KeyChord& chord : bindings.of(action)) {
            if (!chord.alt && chord.key == key) {
                return action;
            }
        }
    }
    return std::nullopt;
}

bool modifierKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_MODE:
        return true;
    default:
        return false;
    }
}

bool keyReserved(const KeyChord& chord, KeyAction action)
{
    if (keyReservedForAll(chord)) {
        return true;
    }
    switch (chord.key) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
        // Only the bare arrows are kept for the walk; Alt+Up may go to any action.
        return !chord.alt && !walkAction(action);
    default:
        return false;
    }
}

bool keyReservedForAll(const KeyChord& chord)
{
    if (modifierKey(chord.key)) {
        return true;
    }
    switch (chord.key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_F2:
        return !chord.alt;
    default:
        return false;
    }
}

BindResult bindKey(KeyBindings& bindings, KeyAction action, int place, const KeyChord& chord)
{
    // The range of `place` is settled here, before it is cast to an index below.
    if (chord.empty() || keyReserved(chord, action) || place < 0 || place >= keysPerAction) {
        return BindResult::refused;
    }
    // A reference into the table, so the swap further down changes both places directly.
    KeyChord& target = bindings.of(action)[static_cast<size_t>(place)];
    if (target == chord) {
        return BindResult::unchanged;
    }
    for (const KeyAction other : allActions) {
        ActionKeys& keys = bindings.of(other);
        for (KeyChord& held : keys) {
            if (held != chord) {
                continue;
            }
            const bool onlyKey = keys[0].empty() || keys[1].empty();
            if (target.empty() && other != action && onlyKey) {
                return BindResult::refused;
            }
            // The swap would hand this place's key to an action that may not have it (an
            // arrow to anything but the walk).
            if (!target.empty() && keyReserved(target, other)) {
                // With the default keys, binding T to walkUp's first place would hand Up to
                // routeOverlay, so it ends here with the table untouched.
                return BindResult::refused;
            }
            std::swap(held, target);
            closeGaps(bindings);
            return BindResult::bound;
        }
    }
    // Nobody holds the chord, so it replaces the old key of this place, which ends up bound to
    // nothing.
    target = chord;
    closeGaps(bindings);
    return BindResult::bound;
}

std::string keyChordName(const KeyChord& chord)
{
    if (chord.empty()) {
        return {};
    }
    return std::string(chord.alt ? "Alt+" : "") + SDL_GetKeyName(chord.key);
}

bool keyChordFromName(const std::string& name, KeyChord& chord)
{
    if (name.empty()) {
        chord = KeyChord{};
        return true;
    }
    KeyChord read;
    std::string keyName = name;
    // "Alt+" then a key; a key named "+" makes "Alt++".
    if (name.size() > 4 && SDL_strncasecmp(name.c_str(), "Alt+", 4) == 0) {
        read.alt = true;
        keyName = name.substr(4);
    }
    read.key = SDL_GetKeyFromName(keyName.c_str());
    // The action is not known here, so bare arrows pass; bindingsFault refuses them later for
    // actions that do not walk. On failure `chord` keeps its old value, since the reading went
    // into a local one.
    if (read.key == SDLK_UNKNOWN || keyReservedForAll(read)) {
        return false;
    }
    chord = read;
    return true;
}

std::string bindingSettingName(KeyAction action, int place)
{
    // Appended piece by piece: g++ 12 at -O2 takes `"_" + std::to_string(...)` for an overlapping
    // copy and warns (-Wrestrict), although nothing overlaps.
    std::string name = "key_";
    name += settingWord(action);
    if (place != 0) {
        name += '_';
        name += std::to_string(place + 1);
    }
    return name;
}

// Compares with every name bindingSettingName can make instead of taking the text apart, so
// writing and reading cannot drift apart. `action` and `place` are written only when a name
// matches.
bool bindingSettingOf(const std::string& name, KeyAction& action, int& place)
{
    for (const KeyAction candidate : allActions) {
        for (int p = 0; p < keysPerAction; ++p) {
            if (name == bindingSettingName(candidate, p)) {
                action = candidate;
                place = p;
                return true;
            }
        }
    }
    return false;
}

std::string bindingsFault(const KeyBindings& bindings)
{
    for (const KeyAction action : allActions) {
        const ActionKeys& keys = bindings.of(action);
        if (keys[0].empty()) {
            return std::string(settingWord(action)) + " has no key";
        }
        for (const KeyChord& chord : keys) {
            if (chord.empty()) {
                continue;
            }
            if (keyReserved(chord, action)) {
                return keyChordName(chord) + " cannot be bound";
            }
            for (const KeyAction other : allActions) {
                for (const KeyChord& again : bindings.of(other)) {
                    // The addresses are compared so that a chord is not found to clash with
                    // itself; the same chord in both places of one action is still a fault.
                    if (&again != &chord && again == chord) {
                        return keyChordName(chord) + " is bound to " + settingWord(action) + " and to " +
                               settingWord(other);
                    }
                }
            }
        }
    }
    return {};
}

bool desktopUsuallyTakes(const KeyChord& chord)
{
    if (!chord.alt) {
        return false;
    }
    switch (chord.key) {
    case SDLK_TAB:
    case SDLK_ESCAPE:
    case SDLK_F4:
    case SDLK_SPACE:
    case SDLK_F1:
    case SDLK_F2:
    case SDLK_F7:
    case SDLK_F8:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> actionsOnlyOnDesktopKeys(const KeyBindings& bindings)
{
    std::vector<std::string> actions;
    for (const KeyAction action : allActions) {
        std::string keys;
        bool all = true;
        for (const KeyChord& chord : bindings.of(action)) {
            if (!chord.empty()) {
                keys += (keys.empty() ? "" : " and ") + keyChordName(chord);
                all = all && desktopUsuallyTakes(chord);
            }
        }
        // Without the test for empty `keys`, an action with no key at all would be reported, as
        // `all` starts true. Alt+Tab together with plain Escape is not reported, because Escape
        // turns `all` false.
        if (!keys.empty() && all) {
            actions.push_back(std::string(settingWord(action)) + " is bound only to " + keys);
        }
    }
    return actions;
}
