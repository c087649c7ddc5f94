#pragma once
#include <array>
#include <string>

#include "world/map_things.h"
#include "world/nav_grid.h"
#include "world/tile_map.h"

// The name of the current map, normally two digits ("01"); a zero-terminated text in a
// 16-byte field, so at most 15 characters. Bytes past the text are zero, which is what the
// save file writes for a code shorter than two characters.
struct MapCode {
    std::array<char, 16> bytes{};

    void assign(const std::string& code);
    std::string text() const { return std::string(bytes.data()); }
    bool is(const char* code) const { return text() == code; }
};

// The map on screen, its navigation grid and its code: changed together, only by changeMap.
struct World {
    TileMap map;
    NavGrid navGrid;
    MapCode code;
    std::vector<MapThing> things;  // what the map file lists after its cells
};

// "data/map/map" + code + ".txt".
std::string mapFilePath(const std::string& code);

// Only codes of ASCII letters and digits (or the empty code) name a map file: a code from a
// save file is outside input, and a slash, a dot or a control byte must not steer the path.
bool isSafeMapCode(const std::string& code);

// Whether the code names a map file that reads (a regular file of a readable size) and holds a
// whole map, asked without a warning: the slot list asks it of every slot it shows.
bool mapReadable(const std::string& code);

// Makes the code current, reads its map file and rebuilds the grid in the same step, so the
// grid never describes another map than the one on screen. A code that names no file (missing
// or unsafe), or a file that holds no whole map, leaves the map as it was, with a warning line. Nothing else changes; callers place
// the hero and elves. Start-up, the restart and Load change maps this way.
void changeMap(World& world, const std::string& code);

// A warp's change of map: it happens only when the target's map file reads and holds a whole
// map. Otherwise nothing
// changes - map, grid and code stay those on screen - a warning line names the file, and the
// result is false.
bool warpToMap(World& world, const std::string& code);
