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

// Whether the world step runs this frame: play with nothing over it.
bool worldRuns(const GameState& state)
{
    return state.playing() && !state.paused && !state.inventoryOpen && !state.helpOpen && !state.slotListOpen;
}

}  // namespace

std::vector<PadChange> gamepadChanges(Game& game, const SDL_Event& event)
{
    std::vector<PadChange> changes;
    auto& controllers = game.gamepad.controllers;
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        openController(controllers, event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // With the last controller gone the mouse has the pointer again.
        if (closeController(controllers, event.cdevice.which, changes) && controllers.empty()) {
            game.gamepad.stickOwnsPointer = false;
            game.gamepad.pushedFrames = 0;
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        buttonChanges(controllers, event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, menuWalked(game), changes);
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
        padWalk(pad.controllers, input.padWalkX, input.padWalkY);
    } else {
        input.padWalkX = 0;
        input.padWalkY = 0;
    }
    double x = 0;
    double y = 0;
    strongestPush(pad.controllers, walking, x, y);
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
    closeControllers(game.gamepad.controllers);
}
