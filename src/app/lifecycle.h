#pragma once
#include <string>

#include "play/game.h"

// Start-up in its fixed order. False with a one-line reason when the game cannot run at all:
// no data/ folder here, or no video layer, window or renderer.
bool startGame(Game& game, std::string& failure);

// One frame: events, clear, the mode steps, present.
void runFrame(Game& game);

// Sound stopped, then renderer, window, font layer and every media subsystem but the audio, in
// this order. The mixer and the audio device are not closed: the end of the process does that
// without waiting for the audio thread.
void shutdownGame(Game& game);
