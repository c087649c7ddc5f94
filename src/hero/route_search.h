#pragma once
#include <array>
#include <string>
#include <vector>

#include "world/nav_grid.h"

// The eight directions, clockwise from up; rows grow downward. The opposite of d is
// (d + 4) % 8; even indices are straight steps, odd ones diagonal.
inline constexpr std::array<int, 8> columnDelta{0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr std::array<int, 8> rowDelta{-1, -1, 0, 1, 1, 1, 0, -1};

inline constexpr int straightStepCost = 10;
inline constexpr int diagonalStepCost = 14;

// A route is a string of digits '0'..'7', one per step, first step first; empty when the
// start is the goal or no route exists.
inline char routeDigit(int direction) { return static_cast<char>('0' + direction); }

struct SearchNode {
    int column = 0;
    int row = 0;
    int cost = 0;
    int priority = 0;
};

using SearchGrid = std::array<std::array<int, gridRows>, gridColumns>;  // [column][row]

// One binary min-heap on priority. These two operations, and nothing else, decide which of
// several nodes of equal priority comes out first, and with it which of several equally good
// routes the hero walks: push never lifts a node above a parent of equal priority, and pop
// prefers the right child on a tie.
void pushNode(std::vector<SearchNode>& heap, const SearchNode& node);
void popNode(std::vector<SearchNode>& heap);

// The A* search of the game with its working grids and its two open heaps, kept from one
// search to the next so a search allocates nothing once the heaps have grown. A result
// depends only on the arguments and the grid.
struct RouteSearch {
    SearchGrid closedCells{};
    SearchGrid openPriority{};  // 0: the cell has no queued node (no queued node has priority 0)
    SearchGrid backDirection{};
    std::array<std::vector<SearchNode>, 2> openQueues;
    int activeQueue = 0;

    // The estimate is 10 x the Manhattan distance, which overestimates diagonal moves, so the
    // search leans toward the goal and does not always return a cheapest route: the route is
    // the one these steps produce. A start outside the field gives the empty route.
    std::string findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn, int goalRow);

private:
    void replaceQueuedNode(const SearchNode& node);
};
