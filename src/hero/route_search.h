#pragma once
#include <array>
#include <cstdint>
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

// The field with a border of one blocked cell all round, column by column like NavGrid, so a
// neighbour is one addition away and never needs a bounds test.
inline constexpr int paddedRows = gridRows + 2;
inline constexpr int paddedCells = (gridColumns + 2) * paddedRows;

// The same heap as pushNode and popNode, on nodes of four bytes: the priority above the
// cell's padded index. A node's cost is kept beside, per cell, since a cell has at most one
// queued node. Ties go exactly as with SearchNode, because only the priority is compared.
struct OpenHeap {
    static constexpr int cellBits = 10;
    static constexpr uint32_t cellMask = (1u << cellBits) - 1;
    static_assert(paddedCells <= int(cellMask) + 1);

    // The last step down of a pop reads both children of the hole, whether or not they are
    // in the heap; they lie below twice the count, hence the room.
    static constexpr int capacity = gridColumns * gridRows;  // a cell is queued at most once
    std::array<uint32_t, 2 * capacity + 2> keys{};
    int count = 0;

    bool empty() const { return count == 0; }
    uint32_t top() const { return keys[0]; }
    void clear() { count = 0; }
    void push(uint32_t key);
    void pop();
};

// The A* search of the game with its working grids and its two open heaps, kept from one
// search to the next so a search allocates nothing. A result depends only on the arguments
// and the grid.
struct RouteSearch {
    std::array<OpenHeap, 2> openQueues;
    int activeQueue = 0;

    // The estimate is 10 x the Manhattan distance, which overestimates diagonal moves, so the
    // search leans toward the goal and does not always return a cheapest route: the route is
    // the one these steps produce. A start outside the field gives the empty route.
    std::string findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn, int goalRow);

private:
    std::array<uint8_t, paddedCells> closedCells{};        // 1: closed, blocked or the border
    std::array<uint16_t, paddedCells> openPriority{};      // 0: no queued node (none has priority 0)
    std::array<uint16_t, paddedCells> openCost{};
    std::array<uint8_t, paddedCells> backDirection{};

    // For the fill that tells whether any walk joins start and goal.
    std::array<uint8_t, paddedCells> reachedCells{};
    std::array<uint16_t, paddedCells> fillStack{};

    void replaceQueuedNode(uint32_t key);
    // Whether a walk of the search's steps (eight ways, over free cells) leads from the start to
    // the goal. Without one the search would close every cell the start reaches, its dearest
    // case, only to give the empty route; a fill over the same cells tells it for a fraction.
    bool goalReachable(int startCell, int goalCell);
};
