#pragma once

struct Game;

// Last of every frame before the present: the mixer's levels (muted, in the background,
// the settings), the help overlay and the volume plate over everything else.
void overlaysStep(Game& game);
