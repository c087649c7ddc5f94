#pragma once
// The yardstick for the game's route search: a textbook A* over the same 25 x 17 field, the
// same step costs and the same estimate, with one binary heap and lazy deletion (a better way
// to a queued cell pushes a second entry; the stale one is skipped when it comes out). It
// lives in the benchmarks only and makes no promise about which of equal routes it returns.
#include <array>
#include <string>
#include <vector>

#include "world/nav_grid.h"

struct ConventionalAStar {
    struct Entry {
        int priority;
        int cost;
        int cell;  // column * gridRows + row
    };

    std::array<int, gridColumns * gridRows> bestCost{};
    std::array<unsigned char, gridColumns * gridRows> closed{};
    std::array<unsigned char, gridColumns * gridRows> backDirection{};
    std::vector<Entry> heap;

    // Counted over the last search, to tell what a grid asks of a search.
    int improvements = 0;
    int closedCount = 0;

    std::string findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn, int goalRow);
};
