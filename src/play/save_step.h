#pragma once
#include <string_view>

#include "save/save_file.h"

struct Game;

// What Save writes of the game: the hero's centre and hit points, the map code, both elves.
SaveData captureSave(const Game& game);

// Pause menu's Save: the hero, the map code and both elves written to the one slot. Returns
// whether the slot now holds the new save; when not, one line on standard error says why.
bool saveGame(const Game& game);

// Save as the player presses it: the slot written, and the notice says whether it worked.
void saveFromPauseMenu(Game& game);

// A save's text applied to the game as Load applies it: hero placed on its saved centre, map
// changed, elves moved with all their frames. Bytes in; the slot is not touched.
void applySave(Game& game, std::string_view text);

// Main menu's Load: the slot read and applied. False, with nothing changed, when the slot
// cannot be read.
bool loadGame(Game& game);

