#pragma once

struct Game;

// The hero's steps of the world step, in the order the world step calls them.

// A live press not yet searched for becomes a route, once per press: the marker goes to the
// pointer's cell (unless it is blocked), the last click is remembered and the search runs - for
// a blocked target too.
void requestRoute(Game& game);
// The destination marker and, with t, the route overlay; only while the hero walks.
void drawWalkIndicators(Game& game);
// The walk keys' step while they are held (play/key_walk.h); else a direct walk when the press
// was inside the hero's own cell, else route following.
void moveHero(Game& game);
