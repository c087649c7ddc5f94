#pragma once
#include <array>

struct TileMap;

// The playing field the route search walks: 25 columns x 17 rows above the HUD panel.
inline constexpr int gridColumns = 25;
inline constexpr int gridRows = 17;

// Walkability for the route search, indexed [column][row], 17 ints per column. Only the
// value 1 blocks; warps read as 0 and negative logic values are kept as they are (free).
struct NavGrid {
    std::array<std::array<int, gridRows>, gridColumns> cells{};

    // Writes only the cells of the current map inside the field; the rest keep their values.
    void rebuild(const TileMap& map);
    int at(int column, int row) const { return cells[column][row]; }
};
