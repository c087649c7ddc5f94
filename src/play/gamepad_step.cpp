#include "play/gamepad_step.h"

#include <SDL_mouse.h>

#include <algorithm>
#include <cmath>

#include "play/game.h"

namespace {

constexpr int fieldWidth = 800;  // the game's picture, in game pixels
constexpr int fieldHeight = 600;

// Where a game pixel lies in the window's own coordinates: the picture fills the window.
SDL_Point windowPointOf(const Game& game, int x, int y)
{
    return fromPicture(game.screen.pointer, x, y);
}

OpenController* controllerOf(Game& game, SDL_JoystickID id)
{
    for (OpenController& open : game.gamepad.controllers) {
        if (open.id == id) {
            return &open;
        }
    }
    return nullptr;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}

// The left button at the pointer, as the mouse would give it there.
SDL_Event leftButtonEvent(const Game& game, Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    const SDL_Point point = windowPointOf(game, game.input.mouseX, game.input.mouseY);
    event.button.x = point.x;
    event.button.y = point.y;
    return event;
}

void openController(Game& game, int deviceIndex)
{
    if (controllerOf(game, SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) {
        return;  // announced again: it is open already
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;  // a device SDL has no mapping for is no controller of ours
    }
    OpenController open;
    open.controller = controller;
    open.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    game.gamepad.controllers.push_back(open);
}

// What letting go of a controller's held buttons gives the table.
void letGo(const Game& game, OpenController& open, std::vector<SDL_Event>& events)
{
    if (open.leftButtonHeld) {
        events.push_back(leftButtonEvent(game, SDL_MOUSEBUTTONUP));
        open.leftButtonHeld = false;
    }
    if (open.spaceHeld) {
        events.push_back(keyEvent(SDL_KEYUP, tableKeyOf(KeyAction::space)));
        open.spaceHeld = false;
    }
}

void closeController(Game& game, SDL_JoystickID id, std::vector<SDL_Event>& events)
{
    auto& controllers = game.gamepad.controllers;
    const auto found = std::find_if(controllers.begin(), controllers.end(),
                                    [id](const OpenController& open) { return open.id == id; });
    if (found == controllers.end()) {
        return;
    }
    letGo(game, *found, events);
    SDL_GameControllerClose(found->controller);
    controllers.erase(found);
    if (controllers.empty()) {
        game.gamepad.stickOwnsPointer = false;
        game.gamepad.pushedFrames = 0;
    }
}

// The keyboard's walk (or the D-pad's) stands on a button of the menu on screen.
bool menuWalked(const Game& game)
{
    const GameState& state = game.state;
    if (state.settingsOpen || state.helpOpen) {
        return false;
    }
    return (state.inMenu && game.mainMenuFocus.focused >= 0) ||
           (state.playing && state.paused && game.pauseMenuFocus.focused >= 0);
}

SDL_Keycode arrowOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return SDLK_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return SDLK_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDLK_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDLK_RIGHT;
    default: return SDLK_UNKNOWN;
    }
}

void buttonEvents(Game& game, const SDL_ControllerButtonEvent& button, bool down, std::vector<SDL_Event>& events)
{
    OpenController* open = controllerOf(game, button.which);
    if (open == nullptr) {
        return;
    }
    if (const SDL_Keycode arrow = arrowOf(button.button); arrow != SDLK_UNKNOWN) {
        // The D-pad is the arrow keys: the menus' walk and the settings panel's.
        if (down) {
            events.push_back(keyEvent(SDL_KEYDOWN, arrow));
        }
        return;
    }
    switch (button.button) {
    case SDL_CONTROLLER_BUTTON_A:
        // On a button the walk stands on, A presses it, as Enter does; elsewhere it is the
        // left mouse button at the pointer.
        if (down && !open->leftButtonHeld && menuWalked(game)) {
            events.push_back(keyEvent(SDL_KEYDOWN, SDLK_RETURN));
            break;
        }
        if (down != open->leftButtonHeld) {
            open->leftButtonHeld = down;
            events.push_back(leftButtonEvent(game, down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP));
        }
        break;
    case SDL_CONTROLLER_BUTTON_X:
        if (down != open->spaceHeld) {
            open->spaceHeld = down;
            events.push_back(keyEvent(down ? SDL_KEYDOWN : SDL_KEYUP, tableKeyOf(KeyAction::space)));
        }
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        if (down) {
            events.push_back(keyEvent(SDL_KEYDOWN, tableKeyOf(KeyAction::inventory)));
        }
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
        if (down) {
            events.push_back(keyEvent(SDL_KEYDOWN, tableKeyOf(KeyAction::routeOverlay)));
        }
        break;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_B:
        if (down) {
            events.push_back(keyEvent(SDL_KEYDOWN, tableKeyOf(KeyAction::pause)));
        }
        break;
    default:
        break;
    }
}

// The strongest push of the open controllers' left sticks, each axis -1..1.
void strongestPush(const Game& game, double& x, double& y)
{
    x = 0;
    y = 0;
    double strongest = 0;
    for (const OpenController& open : game.gamepad.controllers) {
        const double px = SDL_GameControllerGetAxis(open.controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0;
        const double py = SDL_GameControllerGetAxis(open.controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0;
        const double strength = std::hypot(px, py);
        if (strength > strongest) {
            strongest = strength;
            x = px;
            y = py;
        }
    }
}

}  // namespace

std::vector<SDL_Event> gamepadEvents(Game& game, const SDL_Event& event)
{
    std::vector<SDL_Event> events;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        openController(game, event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(game, event.cdevice.which, events);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        buttonEvents(game, event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, events);
        break;
    default:
        break;
    }
    return events;
}

bool isOwnPointerWarp(Game& game, const SDL_Event& event)
{
    Gamepad& pad = game.gamepad;
    auto& warps = pad.warps;
    const auto echo = std::find_if(warps.begin(), warps.end(), [&](const PointerWarp& warp) {
        return warp.windowX == event.motion.x && warp.windowY == event.motion.y;
    });
    if (echo != warps.end()) {
        // Warps come back in the order they were made: the ones before it will not come.
        warps.erase(warps.begin(), echo + 1);
        return true;
    }
    pad.stickOwnsPointer = false;
    return false;
}

void stepGamepad(Game& game)
{
    Gamepad& pad = game.gamepad;
    pad.frame += 1;
    std::erase_if(pad.warps, [&](const PointerWarp& warp) { return pad.frame - warp.frame > warpEchoFrames; });

    double x = 0;
    double y = 0;
    strongestPush(game, x, y);
    const double push = std::min(1.0, std::hypot(x, y));
    if (push <= stickDeadZone) {
        pad.pushedFrames = 0;
        return;
    }
    InputState& input = game.input;
    if (!pad.stickOwnsPointer) {
        // From the middle of the pixel the mouse left it on.
        pad.pointerX = input.mouseX + 0.5;
        pad.pointerY = input.mouseY + 0.5;
        pad.stickOwnsPointer = true;
    }
    const double beyond = (push - stickDeadZone) / (1.0 - stickDeadZone);
    const double ramp =
        std::min(1.0, stickStartShare + (1.0 - stickStartShare) * pad.pushedFrames / stickRampFrames);
    pad.pushedFrames += 1;
    const double speed = stickFullSpeed * beyond * beyond * ramp;
    const double length = std::hypot(x, y);
    // Up to the last pixel's far side, not onto the pixel beyond it.
    const double inside = 1e-6;
    pad.pointerX = std::clamp(pad.pointerX + x / length * speed, 0.0, fieldWidth - inside);
    pad.pointerY = std::clamp(pad.pointerY + y / length * speed, 0.0, fieldHeight - inside);

    const int pixelX = static_cast<int>(pad.pointerX);
    const int pixelY = static_cast<int>(pad.pointerY);
    if (pixelX == input.mouseX && pixelY == input.mouseY) {
        return;
    }
    input.mouseX = pixelX;
    input.mouseY = pixelY;
    // As a mouse motion: in the menu a press counts only while the pointer rests.
    if (game.state.inMenu) {
        input.mouseDown = false;
        input.moveRequest = false;
    }
    if (game.window != nullptr) {
        const SDL_Point point = windowPointOf(game, pixelX, pixelY);
        SDL_WarpMouseInWindow(game.window, point.x, point.y);
        pad.warps.push_back(PointerWarp{point.x, point.y, pad.frame});
    }
}

void closeGamepads(Game& game)
{
    for (const OpenController& open : game.gamepad.controllers) {
        SDL_GameControllerClose(open.controller);
    }
    game.gamepad.controllers.clear();
}
