#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "world/tile_map.h"

// What lies on a map's cells besides its tiles: a potion to pick up, the sealed door of the
// ruins. A map file lists them after its last cell, one a line, as a word and the cell:
//     potion 12 5
//     door 14 8
// The cells' reader stops after the last triple, so a map with things reads as it always did.
enum class ThingKind { potion, sealedDoor };

struct MapThing {
    ThingKind kind = ThingKind::potion;
    Cell cell;
    bool operator==(const MapThing&) const = default;
};

// The things after the cells of a map text. A line that is not a known word and two cells of
// the playing field is left out, and `fault` names the first such line; a text whose cells end
// early has no things. `fault` is empty when every line read.
std::vector<MapThing> parseMapThings(std::string_view mapText, std::string& fault);

// How a thing is written in a map file ("potion", "door").
const char* thingWord(ThingKind kind);
