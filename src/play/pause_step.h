#pragma once

struct Game;

// The pause frame, over the frozen world: Resume closes it, Main menu leaves the game for the
// title (the autosave written), Load and Save open the slot list, Exit ends the program after
// this frame. Motion does not cancel a press here, unlike the main menu, but a
// button acts only on a press that began on it.
void pauseFrame(Game& game);
