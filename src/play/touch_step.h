#pragma once
#include <SDL_events.h>

#include <optional>

#include "input/input_record.h"

struct Game;

// The touchscreen's controls in play (ui/touch_controls.h) and the taps that stand for Space.

// Each event as it comes: a finger on the screen shows the controls; a key, or a mouse that is
// not a finger's stand-in, hides them again.
void noteTouchOrKeys(Game& game, const SDL_Event& event);

// After the frame's events: in play, a press begun on a shown control is used up here, so no
// other step sees it, and the key action the control stands for is returned, for the event
// table to press and let go as a key's tap (app/events.cpp).
std::optional<Action> takeTouchControl(Game& game);

// World step, before the route request: with the controls shown and the hero on a portal, a
// tap on the prompt or on the hero takes the portal, as Space does, instead of walking off it.
// A mouse click there walks as it always did.
void takePortalTap(Game& game);

// Last of the frame's drawing: the controls over play, the help and the notices.
void drawTouchControlsStep(Game& game);
