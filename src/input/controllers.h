#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <vector>

#include "input/input_record.h"

// A controller that is plugged in and open, and which of its buttons are down now, so that
// pulling it out in the middle of a press lets the press go.
struct OpenController {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    bool leftButtonHeld = false;  // A
    bool spaceHeld = false;       // X
    // The D-pad's arrows held: up, down, left, right.
    bool dpadHeld[4] = {false, false, false, false};
};

// Stick tuning: a push inside the dead zone is nothing; beyond it the speed grows with the
// square of the push, and with the time the stick has been held out, up to the full speed.
inline constexpr double stickDeadZone = 0.24;  // of the full deflection
inline constexpr double stickFullSpeed = 12.0;   // game pixels per frame at full push, held
inline constexpr double stickStartShare = 0.4;   // of that speed on the first frame of a push
inline constexpr int stickRampFrames = 30;       // frames from the start share to full speed

// A controller's button going down or up, as the action it stands for.
struct PadChange {
    Action action;
    bool down;
};

// A device SDL announces as plugged in, opened; one announced again (every controller present
// at start-up is) stays as it is, and one SDL has no mapping for is no controller of ours.
void openController(std::vector<OpenController>& controllers, int deviceIndex);

// A controller pulled out: its held buttons let go (the changes say so) and it is closed.
// False for a device that was no open controller of ours.
bool closeController(std::vector<OpenController>& controllers, SDL_JoystickID id, std::vector<PadChange>& changes);

// Closes every open controller (before the game controller layer shuts down).
void closeControllers(std::vector<OpenController>& controllers);

// A button of an open controller going down or up, as the actions it stands for: the D-pad is
// the arrows (held for the walk as long as the button is, and a press for the menus' walk); A
// is the left button at the pointer, held, or Enter when `aConfirms` (the walk stands on a
// menu's button); X is Space, held; Y the inventory, Back the route overlay, Start and B the
// pause menu, each a press let go at once.
void buttonChanges(std::vector<OpenController>& controllers, const SDL_ControllerButtonEvent& button, bool down,
                   bool aConfirms, std::vector<PadChange>& changes);

// The strongest push of the open controllers' left (or right) sticks, each axis -1..1.
void strongestPush(const std::vector<OpenController>& controllers, bool right, double& x, double& y);

// The walk the controllers point: every held D-pad arrow, and a left stick pushed beyond its
// dead zone, in the eighth of the circle it points into; -1, 0 or 1 on each axis.
void padWalk(const std::vector<OpenController>& controllers, int& walkX, int& walkY);
