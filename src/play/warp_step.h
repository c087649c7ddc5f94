#pragma once

struct Game;

// World step, right after the map: the shimmer on every warp cell.
void drawWarps(Game& game);

// World step, right after the hero: the prompt while the hero's centre is on a warp cell, and
// the warp on a fresh press of Space. One press warps at most once however long it is held.
void checkWarp(Game& game);
