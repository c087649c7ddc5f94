/*
 * Finds a route between two cells with A* and returns it as direction digits, one for each step.
 * Cells leave the heap in order of cost plus estimate until the goal comes out or the heap is
 * empty, and the route is then read backwards from the goal through backDirection. The arrays,
 * heap and counters belong to the object, so it serves one search at a time.
 */
#include "conventional_astar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "hero/route_search.h"

namespace {

// A min-heap through the standard heap algorithms, which build max-heaps.
bool later(const ConventionalAStar::Entry& a, const ConventionalAStar::Entry& b)
{
    return a.priority > b.priority;
}

}  // namespace

// Empty means no way, a start outside the field, or a start that is already the goal. A goal on
// rock is not refused up front: the search runs until the heap is empty.
std::string ConventionalAStar::findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn,
                                         int goalRow)
{
    improvements = 0;
    closedCount = 0;
    if (startColumn < 0 || startColumn >= gridColumns || startRow < 0 || startRow >= gridRows) {
        return {};
    }
    bestCost.fill(INT_MAX);
    closed.fill(0);
    heap.clear();
    const auto estimate = [&](int column, int row) {
        return 10 * (std::abs(goalColumn - column) + std::abs(goalRow - row));
    };

    // With 17 rows, column 3 and row 4 make cell 3 * 17 + 4 = 55; dividing by 17 gives back 3,
    // remainder 4.
    const int startCell = startColumn * gridRows + startRow;
    bestCost[startCell] = 0;
    heap.push_back({estimate(startColumn, startRow), 0, startCell});
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        const Entry current = heap.back();
        heap.pop_back();
        if (closed[current.cell] != 0 || current.cost != bestCost[current.cell]) {
            continue;  // a stale entry: the cell was reached more cheaply since
        }
        closed[current.cell] = 1;
        ++closedCount;
        const int column = current.cell / gridRows;
        const int row = current.cell % gridRows;
        if (column == goalColumn && row == goalRow) {
            std::string route;
            int c = column;
            int r = row;
            while (c != startColumn || r != startRow) {
                // Old directions are left in the array between searches, but this walk meets only
                // cells reached in the current one.
                const int back = backDirection[static_cast<size_t>(c * gridRows + r)];
                route.push_back(routeDigit((back + 4) % 8));
                c += columnDelta[static_cast<size_t>(back)];
                r += rowDelta[static_cast<size_t>(back)];
            }
            std::reverse(route.begin(), route.end());
            return route;
        }
        for (int d = 0; d < 8; ++d) {
            const int nextColumn = column + columnDelta[static_cast<size_t>(d)];
            const int nextRow = row + rowDelta[static_cast<size_t>(d)];
            if (nextColumn < 0 || nextColumn >= gridColumns || nextRow < 0 || nextRow >= gridRows ||
                grid.at(nextColumn, nextRow) == 1) {
                continue;
            }
            const int cell = nextColumn * gridRows + nextRow;
            if (closed[cell] != 0) {
                continue;
            }
            // Even directions are straight, odd ones diagonal. A diagonal step checks only the
            // cell it lands on.
            const int cost = current.cost + (d % 2 == 0 ? straightStepCost : diagonalStepCost);
            if (cost >= bestCost[cell]) {
                continue;
            }
            if (bestCost[cell] != INT_MAX) {
                ++improvements;
            }
            bestCost[cell] = cost;
            // The way back is the opposite direction: 2 is stored as 6, and the walk back turns 6
            // into 2 again.
            backDirection[cell] = static_cast<unsigned char>((d + 4) % 8);
            heap.push_back({cost + estimate(nextColumn, nextRow), cost, cell});
            std::push_heap(heap.begin(), heap.end(), later);
        }
    }
    return {};
}
