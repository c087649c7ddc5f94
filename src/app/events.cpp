#include "app/events.h"

#include "play/bindings_step.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/gamepad_step.h"
#include "play/settings_file_step.h"
#include "app/replay.h"
#include "play/touch_step.h"

namespace {

// What a press does over the modes, when an overlay takes it first; true when it was an
// overlay's. An open overlay takes the pause key for itself, and the help takes the play keys
// too: under it the world is frozen.
bool applyOverlayPress(Action action, GameState& state, InputState& input)
{
    const bool panelPlace = state.inTitle() || (state.playing() && state.paused);
    // The question before an import takes the menus' keys and the pause key (No) for itself;
    // what would open or close anything under it waits for the answer.
    if (state.importQuestionOpen) {
        switch (action) {
        case Action::pause:
        case Action::up:
        case Action::down:
        case Action::left:
        case Action::right:
        case Action::confirm:
            if (!state.helpOpen) {  // under the help, the pause key closes the help first
                input.panelKeys.push_back(action);
                return true;
            }
            break;
        case Action::settings:
        case Action::inventory:
        case Action::routeOverlay:
            return true;
        default:
            break;
        }
    }
    switch (action) {
    case Action::mute:
        state.muted = !state.muted;
        return true;
    case Action::help:
        if (state.inTitle() || state.playing()) {
            state.helpOpen = !state.helpOpen;
        }
        return true;
    case Action::settings:
        if (panelPlace && !state.helpOpen && !state.slotListOpen && !state.leaveQuestionOpen) {
            state.settingsOpen = !state.settingsOpen;
            input.panelKeys.clear();
        }
        return true;
    case Action::pause:
        if (state.helpOpen) {
            state.helpOpen = false;
            return true;
        }
        if (state.slotListOpen || state.leaveQuestionOpen) {
            input.panelKeys.push_back(action);  // the list backs out itself: from the question to the list, then out
            return true;
        }
        if (state.settingsOpen) {
            state.settingsOpen = false;
            return true;
        }
        return false;
    case Action::up:
    case Action::down:
    case Action::left:
    case Action::right:
    case Action::confirm:
        if ((state.settingsOpen || state.slotListOpen || state.leaveQuestionOpen) && !state.helpOpen) {
            input.panelKeys.push_back(action);
        }
        return true;
    case Action::inventory:
    case Action::routeOverlay:
        return state.helpOpen;
    default:
        return false;
    }
}

// Whether New game's intro card lies open to a press: shown, not under the pause menu (the
// focus lost pauses over it, and that menu's keys are the menu's).
bool introTakesPresses(const GameState& state)
{
    return state.introOpen && state.playing() && !state.paused;
}

// Any press closes the intro card (as the frame ends) and does nothing else, nor does any other
// press of that frame: the key does not pause, the click does not walk, the tap presses no
// control, the walk key held on walks only once pressed again. The
// window's own keys (full screen, mute, the screenshot) do what they always do and leave the
// card standing: the player may want it larger, quieter or kept.
bool applyIntroPress(Action action, GameState& state, InputState& input)
{
    if (!introTakesPresses(state) || action == Action::fullscreen || action == Action::mute ||
        action == Action::screenshot) {
        return false;
    }
    state.introDismissed = true;
    usePress(input, action);
    return true;
}

void applyPress(Action action, GameState& state, InputState& input)
{
    if (applyIntroPress(action, state, input)) {
        return;
    }
    if (applyOverlayPress(action, state, input)) {
        return;
    }
    switch (action) {
    case Action::inventory:
        if (state.playing()) {
            state.inventoryOpen = !state.inventoryOpen;
        }
        break;
    case Action::pause:
        if (state.playing()) {
            state.paused = !state.paused;
        }
        break;
    case Action::routeOverlay:
        if (state.playing()) {
            state.routeOverlay = !state.routeOverlay;
        }
        break;
    default:
        break;  // Space, the left button and full screen are read where they act
    }
}

}  // namespace

namespace {

// Only the arrows go on while held: a slider moves, a walk steps on. Everything else switches
// or answers something, and a held key's repeats would flip it at the system's repeat rate.
bool repeatsWhileHeld(Action action)
{
    return action == Action::up || action == Action::down || action == Action::left || action == Action::right;
}

}  // namespace

void applyAction(Action action, bool down, bool repeat, GameState& state, InputState& input, int clicks)
{
    if (!down) {
        noteRelease(input, action);
        return;
    }
    if (repeat && input.of(action).held && !repeatsWhileHeld(action)) {
        return;
    }
    notePress(input, action, repeat, clicks);
    applyPress(action, state, input);
}

void applyInputEvent(const InputEvent& event, GameState& state, InputState& input)
{
    switch (event.kind) {
    case InputEvent::Kind::press:
    case InputEvent::Kind::repeat:
    case InputEvent::Kind::release:
        // A left press carries the system's count of quick clicks in `b` (0 or 1: a click of
        // its own; 2: the second of a double click).
        applyAction(static_cast<Action>(event.a), event.kind != InputEvent::Kind::release,
                    event.kind == InputEvent::Kind::repeat, state, input, event.b);
        break;
    case InputEvent::Kind::pointer:
        notePointer(input, event.a, event.b, state.inTitle());
        break;
    case InputEvent::Kind::focusLost:
        state.inBackground = true;
        if (state.playing()) {
            state.paused = true;
        }
        break;
    case InputEvent::Kind::focusGained:
        state.inBackground = false;
        break;
    case InputEvent::Kind::quit:
        state.running = false;
        break;
    case InputEvent::Kind::otherKey:
        input.anyKeyPressed = true;
        if (introTakesPresses(state)) {
            state.introDismissed = true;
        }
        break;
    case InputEvent::Kind::bindingKey:
    case InputEvent::Kind::touchShown:
        break;  // the key bindings page's and the touch controls', which take the game (applyRecordedEvent)
    }
}

void applyRecordedEvent(Game& game, const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::bindingKey:
        applyBindingKey(game, event.a, event.b != 0);
        break;
    case InputEvent::Kind::touchShown:
        game.touch.shown = event.a != 0;
        break;
    default:
        applyInputEvent(event, game.state, game.input);
        break;
    }
}

std::optional<Action> applyEvent(const SDL_Event& event, GameState& state, InputState& input,
                                 const PointerMap& pointer, const KeyBindings& bindings,
                                 std::vector<InputEvent>* noted)
{
    const auto take = [&](InputEvent::Kind kind, int a = 0, int b = 0) {
        const InputEvent change{kind, a, b};
        applyInputEvent(change, state, input);
        if (noted != nullptr) {
            noted->push_back(change);
        }
    };
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:  // the system ends the program (the desktop logging out, say)
        take(InputEvent::Kind::quit);
        break;
    case SDL_KEYDOWN: {
        const InputEvent::Kind kind = event.key.repeat != 0 ? InputEvent::Kind::repeat : InputEvent::Kind::press;
        const std::optional<Action> action =
            actionOfKey(bindings, event.key.keysym.sym, (event.key.keysym.mod & KMOD_ALT) != 0);
        if (action) {
            take(kind, static_cast<int>(*action));
        } else if (event.key.repeat == 0 && !modifierKey(event.key.keysym.sym)) {
            // A key of no action still counts as "any key" to the cards, in a replay as well.
            take(InputEvent::Kind::otherKey);
        }
        // An arrow walks the hero and walks the menus: both presses go to the record, and to the
        // replay, which knows no keys, only what they pressed.
        if (const std::optional<Action> fixed =
                fixedActionBesides(bindings, event.key.keysym.sym, (event.key.keysym.mod & KMOD_ALT) != 0)) {
            take(kind, static_cast<int>(*fixed));
        }
        return action;
    }
    case SDL_KEYUP:
        for (const Action action : actionsOfRelease(bindings, event.key.keysym.sym)) {
            take(InputEvent::Kind::release, static_cast<int>(action));
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            take(InputEvent::Kind::focusLost);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            take(InputEvent::Kind::focusGained);
        }
        break;
    case SDL_MOUSEMOTION: {
        const PicturePoint point = toPicture(pointer, event.motion.x, event.motion.y);
        take(InputEvent::Kind::pointer, point.x, point.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && toPicture(pointer, event.button.x, event.button.y).inside) {
            // The second press of a double click keeps its count, so that a replay's double
            // click is one gesture too; a press of its own is written without one.
            take(InputEvent::Kind::press, static_cast<int>(Action::click), event.button.clicks >= 2 ? event.button.clicks : 0);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            take(InputEvent::Kind::release, static_cast<int>(Action::click));
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool applyBindingKey(Game& game, SDL_Keycode key, bool alt)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    return takeBindingKey(game, event);
}

namespace {

// The queue's events of this frame, in arrival order, into the input record (and the recording).
void pollQueue(Game& game)
{
    std::vector<InputEvent>* noted =
        game.replay.mode == ReplaySession::Mode::recording ? &game.replay.frameEvents : nullptr;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            measureScreen(game.screen, game.window);
        }
        if (event.type == SDL_MOUSEMOTION && isOwnPointerWarp(game, event)) {
            continue;
        }
        // A controller's buttons are actions of their own: the keyboard's bindings are not theirs.
        for (const PadChange& change : gamepadChanges(game, event)) {
            const InputEvent pad{change.down ? InputEvent::Kind::press : InputEvent::Kind::release,
                                 static_cast<int>(change.action)};
            applyInputEvent(pad, game.state, game.input);
            if (noted != nullptr) {
                noted->push_back(pad);
            }
        }
        const bool touchShown = game.touch.shown;
        noteTouchOrKeys(game, event);
        if (noted != nullptr && game.touch.shown != touchShown) {
            noted->push_back(InputEvent{InputEvent::Kind::touchShown, game.touch.shown ? 1 : 0});
        }
        noteSettingsKey(game, event);
        if (takeBindingKey(game, event)) {
            if (noted != nullptr) {
                noted->push_back(InputEvent{InputEvent::Kind::bindingKey, static_cast<int>(event.key.keysym.sym),
                                            (event.key.keysym.mod & KMOD_ALT) != 0 ? 1 : 0});
            }
            continue;
        }
        const std::optional<Action> pressed =
            applyEvent(event, game.state, game.input, game.screen.pointer, game.settings.keys, noted);
        // Full screen is bound like every other action (F11 and Alt+Enter by default); a held
        // key's repeats do not switch it again and again.
        if (pressed == Action::fullscreen && event.key.repeat == 0) {
            toggleFullscreen(game);
        }
        if (pressed == Action::screenshot && event.key.repeat == 0) {
            game.screenshotAsked = true;
        }
    }
}

}  // namespace

void pollEvents(Game& game)
{
    beginInputFrame(game.input);
    if (game.replay.mode == ReplaySession::Mode::playing) {
        playReplayFrame(game);
    } else {
        pollQueue(game);
    }
    // A touchscreen's control is its key, pressed and let go in this frame. It is made of the
    // frame's input (a press on a shown control), so a replay's taps press it as the player's did.
    if (const std::optional<Action> control = takeTouchControl(game)) {
        applyAction(*control, true, false, game.state, game.input);
        applyAction(*control, false, false, game.state, game.input);
    }
}

bool gameTakesKey(const Game& game, const SDL_Keysym& key)
{
    if ((key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        return false;
    }
    if (game.bindingsPage.open && game.bindingsPage.capturingAction >= 0) {
        return true;
    }
    if ((key.mod & KMOD_ALT) != 0) {
        // With Alt only the game's own chords (Alt+Enter): the rest are the browser's menus
        // and its way back (Alt+Left).
        for (const ActionKeys& keys : game.settings.keys.keys) {
            for (const KeyChord& chord : keys) {
                if (chord.alt && chord.key == key.sym) {
                    return true;
                }
            }
        }
        return false;
    }
    return actionOfKey(game.settings.keys, key.sym, false).has_value();
}
