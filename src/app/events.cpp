#include "app/events.h"

#include "play/bindings_step.h"
#include "play/display_step.h"
#include "play/game.h"
#include "play/gamepad_step.h"
#include "input/key_bindings.h"

namespace {

// The keys of the overlays this game added over its modes; true when the key was theirs.
// An open overlay takes Esc for itself, and the help takes the play keys too: under it the
// world is frozen.
bool applyOverlayKey(SDL_Keycode key, GameState& state, InputState& input)
{
    const bool panelPlace = state.inMenu || (state.playing && state.paused);
    switch (key) {
    case SDLK_m:
        state.muted = !state.muted;
        return true;
    case SDLK_F1:
        if (state.inMenu || state.playing) {
            state.helpOpen = !state.helpOpen;
        }
        return true;
    case SDLK_F2:
        if (panelPlace && !state.helpOpen) {
            state.settingsOpen = !state.settingsOpen;
            input.panelKeys.clear();
        }
        return true;
    case SDLK_ESCAPE:
        if (state.helpOpen) {
            state.helpOpen = false;
            return true;
        }
        if (state.settingsOpen) {
            state.settingsOpen = false;
            return true;
        }
        return false;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (state.settingsOpen && !state.helpOpen) {
            input.panelKeys.push_back(key);
            return true;
        }
        return false;
    case SDLK_TAB:
    case SDLK_i:
    case SDLK_t:
        return state.helpOpen;
    default:
        return false;
    }
}

void applyKeyDown(SDL_Keycode key, GameState& state, InputState& input)
{
    if (applyOverlayKey(key, state, input)) {
        return;
    }
    switch (key) {
    case SDLK_TAB:
    case SDLK_i:
        if (state.playing) {
            state.inventoryOpen = !state.inventoryOpen;
        }
        break;
    case SDLK_ESCAPE:
        if (state.playing) {
            state.paused = !state.paused;
        }
        break;
    case SDLK_t:
        if (state.playing) {
            state.routeOverlay = !state.routeOverlay;
        }
        break;
    case SDLK_SPACE:
        input.spaceDown = true;
        break;
    default:
        break;
    }
}

}  // namespace

void applyEvent(const SDL_Event& event, GameState& state, InputState& input, const PointerMap& pointer)
{
    switch (event.type) {
    case SDL_QUIT:
        state.running = false;
        break;
    case SDL_KEYDOWN:
        applyKeyDown(event.key.keysym.sym, state, input);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_SPACE) {
            input.spaceDown = false;
            input.spaceLatch = false;
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            state.inBackground = true;
            if (state.playing) {
                state.paused = true;
            }
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            state.inBackground = false;
        }
        break;
    case SDL_MOUSEMOTION: {
        const PicturePoint point = toPicture(pointer, event.motion.x, event.motion.y);
        input.mouseX = point.x;
        input.mouseY = point.y;
        // In the menu a press counts only while the mouse rests: any motion cancels it.
        if (state.inMenu) {
            input.mouseDown = false;
            input.moveRequest = false;
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && toPicture(pointer, event.button.x, event.button.y).inside) {
            input.mouseDown = true;
            input.moveRequest = true;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.mouseDown = false;
            input.moveRequest = false;
        }
        break;
    default:
        break;
    }
}

bool isFullscreenToggle(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    return event.key.keysym.sym == tableKeyOf(KeyAction::fullscreen);
}

void pollEvents(Game& game)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            measureScreen(game.screen, game.window);
        }
        if (event.type == SDL_MOUSEMOTION && isOwnPointerWarp(game, event)) {
            continue;
        }
        // A controller's buttons arrive as the mouse and key events they stand for, already
        // in the table's keys: the keyboard's bindings are not theirs.
        for (const SDL_Event& stood : gamepadEvents(game, event)) {
            applyEvent(stood, game.state, game.input, game.screen.pointer);
        }
        if (takeBindingKey(game, event)) {
            continue;
        }
        translateKeyEvent(event, game.settings.keys);
        // Full screen is bound like every other action: its keys reach here as F11, and F11 or
        // Alt+Enter bound away does nothing.
        if (isFullscreenToggle(event)) {
            toggleFullscreen(game);
            continue;
        }
        applyEvent(event, game.state, game.input, game.screen.pointer);
    }
}
