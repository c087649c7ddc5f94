#pragma once
#include <string>

#include "play/game.h"

// Start-up in its fixed order. False with a one-line reason when the game cannot run at all:
// no data/ folder here, or no video layer, window or renderer.
bool startGame(Game& game, std::string& failure);

// One frame: events, clear, the mode steps, present.
void runFrame(Game& game);

// Renderer, window, font layer, media layer, in this order. The mixer is not closed.
void shutdownGame(Game& game);
