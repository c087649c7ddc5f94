#pragma once
#include "settings/settings.h"

struct Game;
struct Monster;
struct Hero;

// The living elf of the current map, if any: elf A lives on map "01", elf B on "02".
Monster* activeElf(Game& game);

// Contact and blows, or a chase step; what one elf does to the hero in one frame, without
// drawing. Every 25th frame of contact costs each side one hit point.
// Gentle spares the hero the blow of every other exchange (see Difficulty).
void fightOrChase(Monster& elf, Hero& hero, Difficulty difficulty = Difficulty::normal);

// World step, after the warp: draw the elf where its last step left it, then fight or chase,
// then the attack cursor when the pointer is over it.
void stepDarkElf(Game& game);
