#pragma once
#include <SDL_events.h>

#include "play/game_state.h"

// Applies one event of the queue to the flags. The `playing` it tests is the flag as the
// previous frame left it: no event changes it. Key codes, not scan codes, are matched, and
// a key repeat counts as a new press.
void applyEvent(const SDL_Event& event, GameState& state, InputState& input);

struct Game;

// Drains the whole queue, in arrival order, at the top of a frame. Keys are first put through
// the player's bindings, so that a bound key reaches the table as the key it stands for;
// controllers' buttons come in as the mouse and key events they stand for.
void pollEvents(Game& game);
