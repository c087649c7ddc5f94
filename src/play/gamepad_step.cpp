#include "play/gamepad_step.h"

#include <SDL_mouse.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

// Letting go of a controller's held buttons.
void letGo(OpenController& open, std::vector<PadChange>& changes)
{
    if (open.leftButtonHeld) {
        changes.push_back(PadChange{Action::click, false});
        open.leftButtonHeld = false;
    }
    if (open.spaceHeld) {
        changes.push_back(PadChange{Action::space, false});
        open.spaceHeld = false;
    }
    for (bool& held : open.dpadHeld) {
        held = false;
    }
}

void closeController(Game& game, SDL_JoystickID id, std::vector<PadChange>& changes)
{
    auto& controllers = game.gamepad.controllers;
    const auto found = std::find_if(controllers.begin(), controllers.end(),
                                    [id](const OpenController& open) { return open.id == id; });
    if (found == controllers.end()) {
        return;
    }
    letGo(*found, changes);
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
    // The question of leaving unsaved is walked as a menu: A answers the answer walked to (or
    // the one the pointer moved onto), as Enter does.
    return (state.inTitle() && game.mainMenuFocus.focused >= 0) || (state.playing() && state.leaveQuestionOpen) ||
           (state.playing() && state.paused && game.pauseMenuFocus.focused >= 0) ||
           (state.gameOver() && game.gameOverFocus.focused >= 0);
}

// The D-pad is the arrow keys: the menus' walk and the settings panel's rows.
std::optional<Action> arrowOf(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Action::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Action::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Action::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Action::right;
    default: return std::nullopt;
    }
}

// A held button (A, X) reports its press and its release; the others act on their press alone.
void buttonChanges(Game& game, const SDL_ControllerButtonEvent& button, bool down, std::vector<PadChange>& changes)
{
    OpenController* open = controllerOf(game, button.which);
    if (open == nullptr) {
        return;
    }
    const auto held = [&](bool& heldNow, Action action) {
        if (down != heldNow) {
            heldNow = down;
            changes.push_back(PadChange{action, down});
        }
    };
    if (const std::optional<Action> arrow = arrowOf(button.button)) {
        // Held for the walk as long as the button is; a press for the menus' walk.
        open->dpadHeld[static_cast<int>(*arrow) - static_cast<int>(Action::up)] = down;
        if (down) {
            changes.push_back(PadChange{*arrow, true});
            changes.push_back(PadChange{*arrow, false});
        }
        return;
    }
    switch (button.button) {
    case SDL_CONTROLLER_BUTTON_A:
        // On a button the walk stands on, A presses it, as Enter does; elsewhere it is the
        // left button at the pointer.
        if (down && !open->leftButtonHeld && menuWalked(game)) {
            changes.push_back(PadChange{Action::confirm, true});
            changes.push_back(PadChange{Action::confirm, false});
            break;
        }
        held(open->leftButtonHeld, Action::click);
        break;
    case SDL_CONTROLLER_BUTTON_X:
        held(open->spaceHeld, Action::space);
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        if (down) {
            changes.push_back(PadChange{Action::inventory, true});
            changes.push_back(PadChange{Action::inventory, false});
        }
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
        if (down) {
            changes.push_back(PadChange{Action::routeOverlay, true});
            changes.push_back(PadChange{Action::routeOverlay, false});
        }
        break;
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_B:
        if (down) {
            changes.push_back(PadChange{Action::pause, true});
            changes.push_back(PadChange{Action::pause, false});
        }
        break;
    default:
        break;
    }
}

// The strongest push of the open controllers' left (or right) sticks, each axis -1..1.
void strongestPush(const Game& game, bool right, double& x, double& y)
{
    x = 0;
    y = 0;
    double strongest = 0;
    const auto axisX = right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX;
    const auto axisY = right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY;
    for (const OpenController& open : game.gamepad.controllers) {
        const double px = SDL_GameControllerGetAxis(open.controller, axisX) / 32767.0;
        const double py = SDL_GameControllerGetAxis(open.controller, axisY) / 32767.0;
        const double strength = std::hypot(px, py);
        if (strength > strongest) {
            strongest = strength;
            x = px;
            y = py;
        }
    }
}

// Whether the world step runs this frame: play with nothing over it.
bool worldRuns(const GameState& state)
{
    return state.playing() && !state.paused && !state.inventoryOpen && !state.helpOpen && !state.slotListOpen;
}

// The walk the controllers point this frame: every held D-pad arrow, and a left stick pushed
// beyond its dead zone, in the eighth of the circle it points into.
void padWalk(const Game& game, int& walkX, int& walkY)
{
    walkX = 0;
    walkY = 0;
    for (const OpenController& open : game.gamepad.controllers) {
        walkY += int(open.dpadHeld[1]) - int(open.dpadHeld[0]);
        walkX += int(open.dpadHeld[3]) - int(open.dpadHeld[2]);
    }
    double x = 0;
    double y = 0;
    strongestPush(game, false, x, y);
    const double push = std::hypot(x, y);
    if (push > stickDeadZone) {
        // Beyond 22.5 degrees of an axis the other axis counts too: eight ways, as the search's.
        const double diagonal = std::sin(std::numbers::pi / 8);
        walkX += (x > push * diagonal) - (x < -push * diagonal);
        walkY += (y > push * diagonal) - (y < -push * diagonal);
    }
    walkX = std::clamp(walkX, -1, 1);
    walkY = std::clamp(walkY, -1, 1);
}

}  // namespace

std::vector<PadChange> gamepadChanges(Game& game, const SDL_Event& event)
{
    std::vector<PadChange> changes;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        openController(game, event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(game, event.cdevice.which, changes);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        buttonChanges(game, event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, changes);
        break;
    default:
        break;
    }
    return changes;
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

    InputState& input = game.input;
    const bool walking = worldRuns(game.state);
    if (walking) {
        padWalk(game, input.padWalkX, input.padWalkY);
    } else {
        input.padWalkX = 0;
        input.padWalkY = 0;
    }
    double x = 0;
    double y = 0;
    strongestPush(game, walking, x, y);
    const double push = std::min(1.0, std::hypot(x, y));
    if (push <= stickDeadZone) {
        pad.pushedFrames = 0;
        return;
    }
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
    // As a mouse motion: in the menu a press counts only while the pointer rests.
    notePointer(input, pixelX, pixelY, game.state.inTitle());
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
