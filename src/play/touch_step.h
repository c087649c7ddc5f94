#pragma once
#include <SDL_events.h>

#include <optional>

#include "gfx/sprite.h"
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

// Last of the frame's drawing: the controls over play, the help and the notices, placed for
// the window as it is (ui/touch_controls.h); in the field's corners only when they stand there.
void drawTouchControlsStep(Game& game);
void placeTouchControlsStep(Game& game);

// In the present, after the picture: the controls beside it, when they stand there.
void drawTouchControlsBesideStep(Game& game);

// The game-over screen, before Space is read: with the controls shown, a tap on the hint's line
// ("Tap here to start again") is Space.
void takeRestartTap(Game& game);
Sprite restartTapArea(const Game& game);
