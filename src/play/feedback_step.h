#pragma once
#include "gfx/sprite.h"

struct Game;
struct Monster;

// What the player sees of blows, falls and portals, beside the rules: the hit points, the
// places and the map are only read here, and what is drawn lies over the characters' own
// pictures (a flash, a fade) or over the field (the veil), never in their place. Counted in
// frames of the world step, so all of it stands still while the world is frozen.
struct Feedback {
    int heroFlash = 0;  // frames of the hero's flash still to show
    int elfFlash = 0;   // of the elf of the current map
    int fallFrames = 0;  // of the fallen elf's fade
    const Monster* fallenElf = nullptr;
    Sprite fallenPicture;  // what the elf showed when it fell, where it stood
    int veilFrames = 0;    // of the black veil that lifts after a portal
};

// A blow's flash: a third of a second at 60 frames a second, strongest on its first frame.
inline constexpr int flashFrames = 8;
// A fallen elf fades where it stood over half a second.
inline constexpr int fallFadeFrames = 30;
// After a portal the new map comes up out of black over a third of a second.
inline constexpr int veilFrames = 20;

// World step, after the elf has fought: what the exchange took is seen and heard. The hit
// points before the elf step are handed in.
void noteBlows(Game& game, Monster& elf, int heroBefore, int elfBefore);
// World step, right after the hero is drawn: its flash over it.
void drawHeroFlash(Game& game);
// Elf step, right after the elf is drawn: its flash over it.
void drawElfFlash(Game& game, const Monster& elf);
// Elf step, on a map whose elf has fallen: its last picture fading where it stood.
void drawFallenElf(Game& game, const Monster& elf);
// A portal taken: its sound, and the veil from the next frame on.
void notePortal(Game& game);
// The game-over trigger fired: the defeat's sound.
void noteDefeat(Game& game);
// Last of the world step: the veil over the field while it lifts.
void drawPortalVeil(Game& game);
