#pragma once
#include "ui/leave_question.h"

struct Game;

// Exit and Main menu of the pause menu leave the game being played, and the autosave keeps it.
// It is written as the button is pressed: when it could not be (the save folder full or
// read-only), nothing is left yet; the failure shows and the question asks whether to leave
// without saving. Yes leaves; No goes back to the pause menu, where the player can free space
// and Save, or try again. A window close or the desktop logging out still ends the run at
// once, the autosave tried once more on the way out. In a browser the autosave counts as
// kept only once the browser has stored it: the game leaves when it has, and asks when it
// refused.
void leaveGame(Game& game, Leaving leaving);

// Every pause frame, after the menu's buttons: the question, while it is open, takes the
// pointer, the arrows, Enter and the pause key; and a leaving that waits for the browser's
// store goes on once the store has answered.
void leaveQuestionStep(Game& game);
