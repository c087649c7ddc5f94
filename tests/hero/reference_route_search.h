#pragma once
// The route search as it was before its nodes and grids were packed, kept word for word as
// the reference the game's search must agree with on every field: same route, same heap left
// active. It has its own heap so that no change to the game's code can move it.
#include <array>
#include <string>
#include <vector>

#include "world/nav_grid.h"

namespace reference {

struct SearchNode {
    int column = 0;
    int row = 0;
    int cost = 0;
    int priority = 0;
};

using SearchGrid = std::array<std::array<int, gridRows>, gridColumns>;

struct RouteSearch {
    SearchGrid closedCells{};
    SearchGrid openPriority{};
    SearchGrid backDirection{};
    std::array<std::vector<SearchNode>, 2> openQueues;
    int activeQueue = 0;

    std::string findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn, int goalRow);

private:
    void replaceQueuedNode(const SearchNode& node);
};

}  // namespace reference
