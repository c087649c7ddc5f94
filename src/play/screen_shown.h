#pragma once

struct Game;

// After the events of every frame and again after its present: when the screen of controls
// differs from the one last presented (a menu opened by a key of this frame's events, a list,
// the overwrite question), every left press begun so far began before it could be seen, and
// none of its controls takes it. A held press, or the second press of a double click whose
// first opened the screen, then presses nothing on it; the next press does.
void noteScreenShown(Game& game);
