#pragma once

struct Game;

// World step, before the route request: over a blocked cell (logic exactly 1) the no-way
// pointer shows and the press cannot start a walk. Warp cells count as free.
void testBlockedPointer(Game& game);
