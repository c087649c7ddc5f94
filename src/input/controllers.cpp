/*
 * Controller input reaches the game in two ways: button events become PadChange entries appended
 * to the caller's list, and the sticks and the held D-pad are read as a current direction by
 * strongestPush and padWalk. Both work on one list of open controllers, found by SDL's instance
 * id, which stays with a device while it is connected. The held flags in each entry join the two:
 * they pair a release with its press, tell closeController which releases are still owed, and give
 * padWalk its D-pad state.
 */
#include "input/controllers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

OpenController* controllerOf(std::vector<OpenController>& controllers, SDL_JoystickID id)
{
    for (OpenController& open : controllers) {
        if (open.id == id) {
            return &open;
        }
    }
    // A found pointer leads into the vector, so it holds only until a controller is added or
    // erased.
    return nullptr;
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
    // No releases are reported for these: each D-pad press was already followed by its release
    // when it was made.
    for (bool& held : open.dpadHeld) {
        held = false;
    }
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

}  // namespace

void openController(std::vector<OpenController>& controllers, int deviceIndex)
{
    // The device index is only a place in SDL's present list, so it is turned into the instance id
    // before the search. A second entry for one device would count its D-pad twice in padWalk, and
    // SDL would want a second close for the second open.
    if (controllerOf(controllers, SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) {
        return;  // announced again: it is open already
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;  // a device SDL has no mapping for is no controller of ours
    }
    OpenController open;
    open.controller = controller;
    open.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    controllers.push_back(open);
}

bool closeController(std::vector<OpenController>& controllers, SDL_JoystickID id, std::vector<PadChange>& changes)
{
    const auto found = std::find_if(controllers.begin(), controllers.end(),
                                    [id](const OpenController& open) { return open.id == id; });
    if (found == controllers.end()) {
        return false;
    }
    // The releases come first, because the flags that tell which are owed go with the erased
    // entry. Without them a click or space held at unplugging would never end for the reader of
    // the changes.
    letGo(*found, changes);
    SDL_GameControllerClose(found->controller);
    controllers.erase(found);
    return true;
}

void closeControllers(std::vector<OpenController>& controllers)
{
    // Unlike closeController, this reports no releases for buttons still held.
    for (const OpenController& open : controllers) {
        SDL_GameControllerClose(open.controller);
    }
    controllers.clear();
}

// A held button (A, X) reports its press and its release; the others act on their press alone.
void buttonChanges(std::vector<OpenController>& controllers, const SDL_ControllerButtonEvent& button, bool down,
                   bool aConfirms, std::vector<PadChange>& changes)
{
    OpenController* open = controllerOf(controllers, button.which);
    if (open == nullptr) {
        return;
    }
    // Only a change of state is reported, so a repeated press adds nothing, and neither does a
    // release whose press was never recorded here.
    const auto held = [&](bool& heldNow, Action action) {
        if (down != heldNow) {
            heldNow = down;
            changes.push_back(PadChange{action, down});
        }
    };
    // The index into dpadHeld is the arrow's distance from Action::up, so the four arrows must
    // follow one another in Action as up, down, left, right: padWalk reads them in that order.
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
        if (down && !open->leftButtonHeld && aConfirms) {
            changes.push_back(PadChange{Action::confirm, true});
            changes.push_back(PadChange{Action::confirm, false});
            break;
        }
        // A press that went out as confirm left leftButtonHeld false, so its release reports
        // nothing here. A press that began as a click still gets its click release, even if
        // aConfirms has turned true meanwhile.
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

void strongestPush(const std::vector<OpenController>& controllers, bool right, double& x, double& y)
{
    x = 0;
    y = 0;
    double strongest = 0;
    const auto axisX = right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX;
    const auto axisY = right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY;
    for (const OpenController& open : controllers) {
        const double px = SDL_GameControllerGetAxis(open.controller, axisX) / 32767.0;
        const double py = SDL_GameControllerGetAxis(open.controller, axisY) / 32767.0;
        const double strength = std::hypot(px, py);
        // The two axes are taken together from one stick, never mixed from two controllers. On a
        // tie the earlier controller stays, and with every stick at rest x and y remain 0.
        if (strength > strongest) {
            strongest = strength;
            x = px;
            y = py;
        }
    }
}

void padWalk(const std::vector<OpenController>& controllers, int& walkX, int& walkY)
{
    walkX = 0;
    walkY = 0;
    for (const OpenController& open : controllers) {
        // Down and right count as positive, as on the screen. Opposite buttons cancel, even on two
        // controllers.
        walkY += int(open.dpadHeld[1]) - int(open.dpadHeld[0]);
        walkX += int(open.dpadHeld[3]) - int(open.dpadHeld[2]);
    }
    double x = 0;
    double y = 0;
    strongestPush(controllers, false, x, y);
    const double push = std::hypot(x, y);
    if (push > stickDeadZone) {
        // Beyond 22.5 degrees of an axis the other axis counts too: eight ways, as the search's.
        const double diagonal = std::sin(std::numbers::pi / 8);
        // The bound grows with the push, so past the dead zone only the angle decides. A push of
        // (0.8, 0.2) has length 0.82 and bound 0.32, which gives right alone; (0.8, 0.4) has bound
        // 0.34, so down counts as well.
        walkX += (x > push * diagonal) - (x < -push * diagonal);
        walkY += (y > push * diagonal) - (y < -push * diagonal);
    }
    // D-pads and stick add up, so right on both makes 2 and is cut to 1, while right on one and
    // left on the other gives 0.
    walkX = std::clamp(walkX, -1, 1);
    walkY = std::clamp(walkY, -1, 1);
}
