// A grid and four ints: the start and goal of one search, any ints, so cells outside the
// field are included. Every route must stay in the field, never enter a blocked cell, never
// visit a cell twice and end on the goal; an empty route must mean that the goal is the start,
// outside the field, blocked or walled off.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "hero/route_search.h"
#include "world/tile_map.h"

namespace {

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "route search: %s\n", what);
        std::abort();
    }
}

bool inside(int column, int row)
{
    return column >= 0 && column < gridColumns && row >= 0 && row < gridRows;
}

// Breadth-first over the same eight neighbours: whether any route exists.
bool reachable(const NavGrid& grid, int startColumn, int startRow, int goalColumn, int goalRow)
{
    std::array<std::array<bool, gridRows>, gridColumns> seen{};
    std::deque<Cell> open{Cell{startColumn, startRow}};
    seen[static_cast<size_t>(startColumn)][static_cast<size_t>(startRow)] = true;
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        if (cell.column == goalColumn && cell.row == goalRow) {
            return true;
        }
        for (int d = 0; d < 8; ++d) {
            const int column = cell.column + columnDelta[static_cast<size_t>(d)];
            const int row = cell.row + rowDelta[static_cast<size_t>(d)];
            if (inside(column, row) && grid.at(column, row) != 1 &&
                !seen[static_cast<size_t>(column)][static_cast<size_t>(row)]) {
                seen[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
                open.push_back(Cell{column, row});
            }
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int ends[4] = {0, 0, 0, 0};
    if (size < sizeof ends) {
        return 0;
    }
    std::memcpy(ends, data, sizeof ends);
    data += sizeof ends;
    size -= sizeof ends;

    // Small raw bytes (0..4) are folded toward the field so the search meets real starts and
    // goals often; any other value is taken as it came.
    for (int& end : ends) {
        if (end >= 0 && end < 256 * 256) {
            end %= (&end - ends) % 2 == 0 ? gridColumns + 2 : gridRows + 3;
        }
    }
    const auto [startColumn, startRow, goalColumn, goalRow] = ends;

    // One byte per cell, column by column: mostly free and blocked, sometimes a warp or a
    // negative value, which must both count as free.
    NavGrid grid;
    for (int column = 0; column < gridColumns; ++column) {
        for (int row = 0; row < gridRows; ++row) {
            const size_t index = static_cast<size_t>(column * gridRows + row);
            const uint8_t byte = index < size ? data[index] : 0;
            static constexpr int values[8] = {0, 0, 0, 1, 1, 1, 2, -3};
            grid.cells[static_cast<size_t>(column)][static_cast<size_t>(row)] = values[byte % 8];
        }
    }

    static RouteSearch search;  // shared between searches, as in the game
    const std::string route = search.findRoute(grid, startColumn, startRow, goalColumn, goalRow);

    check(route.size() <= static_cast<size_t>(gridColumns * gridRows - 1), "route longer than the field");
    check(search.openQueues[0].empty() && search.openQueues[1].empty(), "open heaps not emptied");
    if (route.empty()) {
        const bool startIsGoal = startColumn == goalColumn && startRow == goalRow;
        const bool possible = inside(startColumn, startRow) && inside(goalColumn, goalRow) &&
                              grid.at(goalColumn, goalRow) != 1 && !startIsGoal &&
                              reachable(grid, startColumn, startRow, goalColumn, goalRow);
        check(!possible, "no route although the goal is reachable");
        return 0;
    }
    check(inside(startColumn, startRow), "a route from outside the field");
    std::array<std::array<bool, gridRows>, gridColumns> visited{};
    int column = startColumn;
    int row = startRow;
    visited[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
    for (const char digit : route) {
        check(digit >= '0' && digit <= '7', "a route digit outside 0..7");
        const size_t d = static_cast<size_t>(digit - '0');
        column += columnDelta[d];
        row += rowDelta[d];
        check(inside(column, row), "a route step leaves the field");
        check(grid.at(column, row) != 1, "a route step enters a blocked cell");
        check(!visited[static_cast<size_t>(column)][static_cast<size_t>(row)], "a route visits a cell twice");
        visited[static_cast<size_t>(column)][static_cast<size_t>(row)] = true;
    }
    check(column == goalColumn && row == goalRow, "a route that does not end on the goal");
    return 0;
}
