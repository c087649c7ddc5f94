#pragma once

struct Game;

// The pause frame, over the frozen world: Resume closes it, Main menu leaves the game for the
// title and Exit ends the program after this frame (the autosave written first; when it cannot
// be, a question asks whether to leave without it), Load and Save open the slot list. Motion does not cancel a press here, unlike the main menu, but a
// button acts only on a press that began on it.
void pauseFrame(Game& game);
