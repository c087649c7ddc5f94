#pragma once
#include <string>
#include <string_view>

#include "save/save_file.h"

struct Game;

// What Save writes of the game: the hero's centre and hit points, the map code, both elves.
SaveData captureSave(const Game& game);

// Writes the game into one slot (autosaveSlot or 1..3) of the game's save folder. Returns
// whether the slot now holds the new save; when not, one line on standard error says why. A
// game whose map does not read, or whose code would not read back as itself, is not written:
// no save ever names a map that cannot be loaded.
bool saveGame(const Game& game, int slot = 1);

// Save as the player picks a slot: written, and the notice says whether it worked. It says
// kept only once the save lasts: in a browser, once the browser has stored it, a few frames on.
void saveFromPauseMenu(Game& game, int slot = 1);

// The autosave: taking a portal and leaving play write it, never a player's slot. What it held
// is first kept as an older autosave when this game does not carry it on (keepOlderAutosave).
// A failure is one warning line and the notice's failure text; a success shows nothing. A
// browser that refuses to store it shows the failure text when it answers.
bool autosave(Game& game);

// Every frame, before the notice is drawn: once the browser has stored or refused a save
// written earlier, the notice says so. On the desktop a write is kept at once, and this has
// nothing to do.
void noticeWhatWasStored(Game& game);

// Last step of every frame: when this frame ended the run (Exit, a window close, SIGTERM,
// SIGHUP, the desktop logging out) while a game is being played, the autosave is written.
void autosaveOnLeaving(Game& game);

// A browser's page hidden or left (another tab, the phone's home button, a reload, the tab
// closed): no frame may ever come again, so the autosave is written at once, between frames,
// as leaving play would write it; play goes on if the page comes back.
void autosaveOnHiding(Game& game);

// A save's text applied to the game as Load applies it: map changed, hero placed on its saved
// centre, elves moved with all their frames. A save whose map cannot be read (missing, not a
// regular file, too large, a code that names no map) is refused whole: false, nothing of the
// game changed, one warning line naming the map.
bool applySave(Game& game, std::string_view text);

// Load of one slot (or of an older autosave): read and applied, and from then on the save this
// game carries on. False, with nothing changed, when the slot cannot be read or its map cannot.
bool loadGame(Game& game, int slot = 1);

// What every slot holds now (index = slot), for the slot list and for greying Load.
void readSlotSummaries(const Game& game, SlotSummary (&summaries)[slotCount]);
// Whether any slot's file is there (used or damaged): Load is greyed while none is.
bool anySlotPresent(const Game& game);

// The save folder as a player would find it: absolute, with the home folder shortened to "~".
std::string shownSaveFolder(const std::string& folder, const std::string& workingFolder, const char* home);

