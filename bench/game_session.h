#pragma once
// The real game, started once on the dummy drivers and taken out of the menu through its New
// game button, for the benchmarks of playing frames.
#include <memory>

#include "app/lifecycle.h"

// Starts the game and plays until the world stands still (the hero idle at its start, the elf
// of map 01 out of reach), so that every measured frame does the same work. Null on failure.
Game* playingGame();

// The mixer is closed here, unlike in the game (which ends with the process), so that one
// process can start the game again.
void endGame(Game& game);
