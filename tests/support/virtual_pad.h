#pragma once
// A controller SDL makes up, for the frame tests of the gamepad.
#include <SDL.h>

// A virtual controller with every button and axis SDL's game controllers have (SDL knows its
// mapping), opened as a joystick; the game opens it as a controller from the next frame's
// events. Null, with a test failure, when SDL cannot make one.
SDL_Joystick* plugInVirtualPad();

// Closes and detaches the controller; nothing for a null one.
void unplugVirtualPad(SDL_Joystick*& stick);
