#pragma once
#include <SDL_events.h>

#include <vector>

#include "input/controllers.h"
#include "input/input_record.h"

struct Game;

// A place the game moved the system pointer to; the motion event that comes back from it is
// the game's own, not the mouse's.
struct PointerWarp {
    int windowX = 0;
    int windowY = 0;
    int frame = 0;
};

// The controllers and the stick's share of the pointer. Whichever moved last, the mouse or the
// stick, owns the pointer; the stick's position is kept finer than a pixel so that a slow push
// crosses every pixel on its way.
struct Gamepad {
    std::vector<OpenController> controllers;
    bool stickOwnsPointer = false;
    double pointerX = 0;  // game pixels, while the stick owns the pointer
    double pointerY = 0;
    int pushedFrames = 0;  // frames in a row the stick has been out of its dead zone
    int frame = 0;         // frames counted by the stick step
    std::vector<PointerWarp> warps;
};

inline constexpr int warpEchoFrames = 30;  // how long a warp's own motion is awaited

// One event of the queue, as far as it is the gamepad's: plugging in opens the controller,
// pulling out closes it and lets go of its held buttons; a button becomes the action it stands
// for (A the left button at the pointer, X Space, Y the inventory, Back the route overlay,
// Start and B the pause menu). A and X are held as long as the button is; the others press and
// let go at once. Returns the changes in order; none for anything else.
std::vector<PadChange> gamepadChanges(Game& game, const SDL_Event& event);

// A mouse motion event: true when it is the echo of the game's own warp of the pointer (to be
// passed over); otherwise the mouse takes the pointer back.
bool isOwnPointerWarp(Game& game, const SDL_Event& event);

// After the events of a frame: while the world runs (play with nothing over it) the D-pad and
// the left stick walk the hero, a cell at a time, and the right stick moves the pointer; in
// the menus and over the overlays the left stick moves the pointer. A pointer moved this way
// is seen as a mouse motion is (in the menu it lets go of a press, as any motion there does),
// and the system pointer is moved there too.
void stepGamepad(Game& game);

// Closes every open controller (before the game controller layer shuts down).
void closeGamepads(Game& game);
