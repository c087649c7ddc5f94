/*
 * Keeps the state of every action from frame to frame and looks up the actions a key stands for.
 * beginInputFrame has to run before a frame's events; the note functions then write those events
 * into the shared InputState, and usePress marks a press as taken. pointerView reduces that state
 * to what the controls need. Key lookups ask the player's bindings first and the fixed keys after
 * them.
 */
#include "input/input_record.h"

namespace {

std::optional<Action> fixedAction(SDL_Keycode key, bool altHeld)
{
    switch (key) {
    case SDLK_F2: return Action::settings;
    case SDLK_UP: return Action::up;
    case SDLK_DOWN: return Action::down;
    case SDLK_LEFT: return Action::left;
    case SDLK_RIGHT: return Action::right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // With Alt, Enter is a chord's or nothing: Alt+Enter bound away confirms nothing either.
        if (altHeld) {
            return std::nullopt;
        }
        return Action::confirm;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<Action> actionOfKey(const KeyBindings& bindings, SDL_Keycode key, bool altHeld)
{
    if (const std::optional<KeyAction> bound = actionOfPress(bindings, key, altHeld)) {
        return actionOf(*bound);
    }
    return fixedAction(key, altHeld);
}

std::optional<Action> fixedActionBesides(const KeyBindings& bindings, SDL_Keycode key, bool altHeld)
{
    if (!actionOfPress(bindings, key, altHeld)) {
        return std::nullopt;
    }
    return fixedAction(key, altHeld);
}

std::vector<Action> actionsOfRelease(const KeyBindings& bindings, SDL_Keycode key)
{
    std::vector<Action> ended;
    if (key == SDLK_UNKNOWN) {
        return ended;
    }
    for (int a = 0; a < keyActionCount; ++a) {
        for (const KeyChord& chord : bindings.keys[static_cast<size_t>(a)]) {
            if (chord.key == key) {
                ended.push_back(static_cast<Action>(a));
                // Stops at the first match, so an action holding both a key and its Alt chord is
                // listed once.
                break;
            }
        }
    }
    // Asked without Alt on purpose: Enter pressed alone and let go with Alt down must still end
    // `confirm`, which would otherwise stay held.
    if (const std::optional<Action> fixed = fixedAction(key, false)) {
        ended.push_back(*fixed);
    }
    return ended;
}

void beginInputFrame(InputState& input)
{
    for (ActionState& action : input.actions) {
        action.pressed = false;
        action.released = false;
        if (action.releaseAtNextFrame) {
            action.releaseAtNextFrame = false;
            action.held = false;
            action.released = true;
        }
    }
    input.panelKeys.clear();
    input.anyKeyPressed = false;
}

void notePress(InputState& input, Action action, bool repeat, int clicks)
{
    ActionState& state = input.of(action);
    const bool newPress = !(repeat && state.held);
    state.pressed = true;
    state.held = true;
    // Press, release and press again within one frame: the second press cancels the postponed
    // release, or the next frame would let go of a key that is down.
    state.releaseAtNextFrame = false;
    if (newPress) {
        state.used = false;
        state.pressCount += 1;
        // Press 5 with one click starts a gesture at 5; press 6 with two clicks keeps 5. If
        // pressesBeforeScreen is 5, pointerView then passes on neither of them.
        if (clicks < 2 || state.gestureStart == 0) {
            state.gestureStart = state.pressCount;
        }
        if (action == Action::click) {
            input.pressX = input.mouseX;
            input.pressY = input.mouseY;
        }
    }
}

void noteRelease(InputState& input, Action action)
{
    ActionState& state = input.of(action);
    if (!state.held) {
        return;
    }
    if (state.pressed) {
        state.releaseAtNextFrame = true;  // a tap: the frame still sees it down
        return;
    }
    state.held = false;
    state.released = true;
}

void notePointer(InputState& input, int x, int y, bool cancelsPress)
{
    input.mouseX = x;
    input.mouseY = y;
    if (cancelsPress) {
        usePress(input, Action::click);
    }
}

void usePress(InputState& input, Action action)
{
    ActionState& state = input.of(action);
    // An action that is up is left alone. The mark outlasts key repeats, since notePress clears it
    // for a new press only.
    if (state.held) {
        state.used = true;
    }
}

PointerView pointerView(const InputState& input)
{
    PointerView view;
    view.x = input.mouseX;
    view.y = input.mouseY;
    const ActionState& click = input.of(Action::click);
    view.press = click.live() && click.gestureStart > input.pressesBeforeScreen;
    view.pressX = input.pressX;
    view.pressY = input.pressY;
    return view;
}
