#pragma once
#include <SDL_keycode.h>

#include <array>
#include <optional>
#include <vector>

#include "gfx/sprite.h"
#include "input/key_bindings.h"

// Everything the player can do with a key, a button or the pointer. The first thirteen are the
// bindable keyboard actions, in KeyAction's order (the walk's four held by a controller's D-pad
// and left stick too); the rest have fixed keys: the left button (and a controller's A) for
// `click`, F2 for the settings panel, the arrows and Enter for the menus and the panel's rows.
enum class Action {
    inventory, routeOverlay, pause, space, help, fullscreen, mute, screenshot, drink, walkUp, walkDown, walkLeft,
    walkRight, click, settings, up, down, left, right, confirm,
};
inline constexpr int actionCount = 20;

constexpr Action actionOf(KeyAction action)
{
    return static_cast<Action>(static_cast<int>(action));
}
static_assert(actionOf(KeyAction::walkRight) == Action::walkRight && keyActionCount == 13);

// One action in one frame. A press and its release in the same frame's events (a tap: a touchpad,
// an on-screen keyboard, a remote desktop, a script) count as a press held for that frame; the
// release takes effect at the start of the next, so every step of the frame sees the press.
struct ActionState {
    bool held = false;      // down now (a tap: until the next frame's events)
    bool pressed = false;   // went down in this frame's events; a key repeat counts as a press
    bool released = false;  // went up in this frame's events (a tap's release: in the next frame's)
    bool used = false;      // a step has acted on this press: it does nothing more until the next one
    bool releaseAtNextFrame = false;  // a tap's release, held back one frame
    int pressCount = 0;     // presses so far (repeats aside), to tell one press from the next
    // The pressCount of the first press of the latest gesture: the press itself, or for the
    // second press of a double click the first one, so that the two count as one gesture that
    // began with the first.
    int gestureStart = 0;

    // A press nobody has acted on yet: what a control, the hero or a warp may take.
    bool live() const { return held && !used; }
};

// Where the pointer is and what a control may make of it this frame.
struct PointerView {
    int x = -1;  // game pixels; -1 when the pointer is kept away (a covered menu)
    int y = -1;
    // A live press of the left button that began while the screen the controls stand on was
    // shown: a press (or a double click) begun before it opened is no press of its controls.
    bool press = false;
    int pressX = -1;     // where that press began
    int pressY = -1;

    // Whether the live press began inside `area` (half-open, as pointInside): a control acts
    // only on a press that began on it.
    bool pressBeganIn(const Sprite& area) const { return press && pointInside(area, pressX, pressY); }
};

// The one input record of the frame, filled at the top of every frame from the mouse, the keys
// (through the player's bindings) and the controllers, and read by every step after it.
struct InputState {
    int mouseX = 0;  // game pixels; written by motion (the mouse's or the stick's) only
    int mouseY = 0;
    int pressX = 0;  // where the pointer stood when the latest left press began
    int pressY = 0;
    bool cursorBlocked = false;  // recomputed by every world step
    // Where the controllers' D-pad and left stick point the walk this frame: -1, 0 or 1 on each
    // axis (the walk keys' actions hold the keyboard's share).
    int padWalkX = 0;
    int padWalkY = 0;
    std::array<ActionState, actionCount> actions{};
    // The left presses begun before the screen now shown (a menu, a list, a question) was first
    // presented: its controls take only the presses after these (play/screen_shown.h).
    int pressesBeforeScreen = 0;
    unsigned shownScreen = 0;  // which screen that is, as the frame steps tell screens apart; 0 before the first
    // The open settings panel's arrows and Enter of this frame, in the order they came.
    std::vector<Action> panelKeys;
    // A key of no action went down in this frame's events (the system's repeats and the
    // modifiers alone aside): with the actions' presses, what the ending takes as "any key".
    bool anyKeyPressed = false;

    ActionState& of(Action action) { return actions[static_cast<size_t>(action)]; }
    const ActionState& of(Action action) const { return actions[static_cast<size_t>(action)]; }
    bool live(Action action) const { return of(action).live(); }
};

// The action a key press stands for: a bound key through the bindings, else one of the fixed
// keys (F2, the arrows, Enter and Keypad Enter without Alt). None for any other key.
std::optional<Action> actionOfKey(const KeyBindings& bindings, SDL_Keycode key, bool altHeld);
// A bound key that is a fixed key as well (an arrow the walk has): its fixed action, which a
// press gives beside the bound one, so the arrows walk the hero in play and the menus' buttons
// while a menu is open. None for every other key.
std::optional<Action> fixedActionBesides(const KeyBindings& bindings, SDL_Keycode key, bool altHeld);

// The actions a key's release ends: every action the key is bound to, with Alt or without
// (the modifiers held at the release do not matter), and its fixed action.
std::vector<Action> actionsOfRelease(const KeyBindings& bindings, SDL_Keycode key);

// Before the first event of a frame: this frame's presses and releases start empty, and the
// releases of last frame's taps take effect.
void beginInputFrame(InputState& input);

// A press of an action (`repeat`: the system's key repeat of a held key, which presses again but
// is no new press to tell apart). A left press remembers where the pointer stood; `clicks` is
// the system's count of quick presses in one place (2 for the second of a double click), which
// makes a press part of the gesture the first one began.
void notePress(InputState& input, Action action, bool repeat = false, int clicks = 1);
void noteRelease(InputState& input, Action action);

// The pointer moved, by the mouse or the stick. In the main menu a press counts only while the
// pointer rests (`cancelsPress`): motion after a press uses it up.
void notePointer(InputState& input, int x, int y, bool cancelsPress);

// Uses up the live press of an action: it reaches no other step, now or on a later frame, until
// the action is pressed again. The one way a step says "this press was mine".
void usePress(InputState& input, Action action);

// The pointer as the controls see it.
PointerView pointerView(const InputState& input);
