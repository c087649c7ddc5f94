#pragma once

struct Game;

// A playing frame whose world step does not run (the pause menu, the inventory or the help
// open): the hero and the living elf of the map drawn as they stood, nothing advanced, then
// the field dimmed, so the world stays in sight behind what lies over it and reads as halted.
// Over the map and under the overlay; the HUD comes after, undimmed.
void drawFrozenWorld(Game& game);

// How dark the frozen field is made: black at this opacity, of 255.
inline constexpr int frozenDimAlpha = 112;
