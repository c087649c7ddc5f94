#pragma once

struct Game;

// The pause frame, over the frozen world: Save writes the slot and closes the menu, Exit ends
// the program after this frame. Motion does not cancel a press here, unlike the main menu, but a
// button acts only on a press that began on it.
void pauseFrame(Game& game);
