#pragma once
#include "input/input_record.h"
#include "ui/slot_list.h"

struct Game;

// The worded pictures of the slots (Resume, Load greyed), in the game's language, once.
void loadSlotPictures(Game& game);

// Opens the list of slots over the menu that asked: Save (pause menu) or Load (main menu,
// game over). What each slot holds is read now, so the list is never older than its opening.
void openSlotList(Game& game, SlotListMode mode);

// Load as the main menu and the game-over screen press it: greyed while no slot's file is
// there (the notice then says so), the list otherwise. Draws the button, lit while `focused`
// (the keyboard's walk stands on it); true when pressed, or `keyed` (Enter on it).
bool showLoadButton(Game& game, Button& button, const PointerView& pointer, bool focused = false,
                    bool keyed = false);

// Every frame the list is open, over what opened it: keys and the mouse act on it; a slot
// chosen is saved to or loaded from.
void slotListStep(Game& game);

// Under the open settings panel: where the saves are, shortened with "~".
void drawSaveFolder(Game& game);
