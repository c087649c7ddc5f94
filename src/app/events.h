#pragma once
#include <SDL_events.h>

#include "gfx/screen.h"
#include "play/game_state.h"

struct Game;

// Applies one event of the queue to the flags. The `playing` it tests is the flag as the
// previous frame left it: no event changes it. Key codes, not scan codes, are matched, and
// a key repeat counts as a new press.
//
// Pointer positions come in window coordinates and are kept in game pixels, through `pointer`
// (the picture's place in the window). Motion over the black bars is clamped to the picture's
// nearest edge; a press over them is ignored (a release never is, so no press is left hanging).
// Losing the input focus during play opens the pause menu, as Esc does; getting it back
// changes nothing.
void applyEvent(const SDL_Event& event, GameState& state, InputState& input, const PointerMap& pointer = {});


// Whether a key press, already put through the bindings, switches full screen: the full screen
// action's keys (F11 and Alt+Enter by default), not their repeats.
bool isFullscreenToggle(const SDL_Event& event);

// Drains the whole queue, in arrival order, at the top of a frame. Keys are first put through
// the player's bindings, so that a bound key reaches the table as the key it stands for;
// controllers' buttons come in as the mouse and key events they stand for. Full-screen
// switches and window size changes act on the window and the presentation at once, so the
// events after them in the queue are mapped to the picture where it now is.
void pollEvents(Game& game);
