#pragma once
#include <string>
#include <vector>

#include "world/tile_map.h"

struct Monster;

// What the hero can carry. Each dark elf holds one half of the seal that keeps the ruins' door
// shut: the elf of the village edge the left half, the elf of the wood the right one.
enum class Item { potion, leftSealHalf, rightSealHalf };

// A thing of a map that the hero has taken: it lies there no more.
struct TakenThing {
    std::string mapCode;
    Cell cell;
    bool operator==(const TakenThing&) const = default;
};

// The quest of one game: what the hero carries, what it took from the maps, whether the door
// is open, and the figures the ending shows. A new game and a restart start it empty; the
// save carries it beside the hero's and the elves' values.
struct Quest {
    std::vector<Item> carried;  // the inventory's cells, in the order picked up
    std::vector<TakenThing> taken;
    bool sealOpened = false;    // the ending was reached
    int blowsTaken = 0;         // hit points the elves took from the hero
    int potionsDrunk = 0;
    int framesPlayed = 0;       // frames the world ran, at 60 a second

    bool operator==(const Quest&) const = default;
    // Nothing beyond what every new game starts with but the frames played: a save of such a
    // game holds only the hero's and the elves' values, byte for byte as it always did.
    bool untouched() const;
    bool carries(Item item) const;
    bool tookThing(const std::string& mapCode, const Cell& cell) const;
};

inline constexpr int inventoryCells = 40;       // the overlay's 10 x 4 grid
inline constexpr int potionHealing = 5;         // hit points a potion gives back, at most
inline constexpr int heroFullHitPoints = 10;    // what the HUD counts out of
inline constexpr int framesPerSecond = 60;

// Into the first free cell; false when all 40 are taken (the thing stays where it lies).
bool pickUp(Quest& quest, Item item);

enum class Drink { drunk, notAPotion, fullHealth, nothing };
// The potion in one cell of the inventory, drunk: up to 5 hit points back, never past 10. A
// hero at full health keeps it for later, as it keeps anything that is not a potion.
Drink drinkFromCell(Quest& quest, int& hitPoints, int cellIndex);
// The first potion the hero carries (the drink key).
Drink drinkAny(Quest& quest, int& hitPoints);

// The half each elf carries, and whether the hero holds both.
Item halfOf(bool elfOfTheWood);
bool holdsBothHalves(const Quest& quest);

// Where a fallen elf's half lies: the free cell nearest to the elf's centre (the elves walk
// over walls and water as they chase, and a half must lie where the hero can walk onto it),
// nearest by rings around that cell, the first in reading order on a ring.
Cell fallenHalfCell(const Monster& elf, const TileMap& map);

// "12:05": minutes and seconds of the frames played.
std::string playedTime(int frames);
