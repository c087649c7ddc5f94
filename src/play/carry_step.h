#pragma once
#include <string>
#include <string_view>

struct Game;

// Saves a player carries to another browser or machine (save/save_bundle.h).

// Export: the three slots and the autosave as they are in the game's save folder, in one file's
// text. A slot that is empty, or cannot be read (a warning line names it), is left out.
std::string exportSaves(const Game& game);

// Import: the file's saves take the place of the slots and the autosave, each written as Save
// writes a slot, and a slot the file has none for is emptied, so the game holds what the
// exported one held. A file that is not a whole file of saves, or one of whose saves names a
// map the game cannot read, is refused whole and nothing is touched (a slot that cannot be
// written, the disk full, stops it there: the slots before it hold the file's saves); either
// way the notice says what came of it, and one warning line says why.
bool importSaves(Game& game, std::string_view text);
