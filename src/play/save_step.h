#pragma once

struct Game;

// Pause menu's Save: the hero, the map code and both elves written to the one slot. Returns
// whether the slot now holds the new save.
bool saveGame(const Game& game);

// Main menu's Load: hero placed on its saved centre, map changed, elves moved with all their
// frames. False, with nothing changed, when the slot does not open.
bool loadGame(Game& game);
