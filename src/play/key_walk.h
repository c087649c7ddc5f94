#pragma once

struct Game;

// Walking without the mouse: while the walk keys (or a controller's D-pad or left stick) are
// held, the hero walks one cell at a time to the neighbouring cell they point to, diagonally
// when two are held, as the route of a click on that cell would take it: the same search over
// the same navigation grid, the same 2-pixel line and walking animation. A cell the search
// does not reach in one step (blocked, off the field) is refused and the hero stands. A held
// key that still points on when a step ends goes on into the next step in that same frame, as
// a route's next digit does, so the walk never stops between cells.
//
// Called first in the hero's movement of the world step. A live click takes over: the keys
// then wait until the hero stands again. Returns true when the keys moved the hero this frame
// (the click's route following is then not called); with no key held and no key walk going on
// it does nothing and returns false, so the mouse's rules run exactly as they always did.
bool walkByKeys(Game& game);
