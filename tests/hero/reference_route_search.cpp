#include "hero/reference_route_search.h"

#include <cstdlib>

#include "hero/route_search.h"  // the directions and step costs only

namespace reference {

namespace {

bool insideField(int column, int row)
{
    return column >= 0 && column < gridColumns && row >= 0 && row < gridRows;
}

int estimate(int column, int row, int goalColumn, int goalRow)
{
    return 10 * (std::abs(goalColumn - column) + std::abs(goalRow - row));
}

// Moves `node` up from `hole` while its parent has a strictly greater priority.
void siftUp(std::vector<SearchNode>& heap, size_t hole, const SearchNode& node)
{
    while (hole != 0) {
        const size_t parent = (hole - 1) / 2;
        if (!(heap[parent].priority > node.priority)) {
            break;
        }
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = node;
}

void pushNode(std::vector<SearchNode>& heap, const SearchNode& node)
{
    heap.push_back(node);
    siftUp(heap, heap.size() - 1, node);
}

void popNode(std::vector<SearchNode>& heap)
{
    const size_t n = heap.size();
    if (n == 0) {
        return;
    }
    if (n > 1) {
        const SearchNode last = heap[n - 1];
        heap[n - 1] = heap[0];
        const size_t bottom = n - 1;
        size_t hole = 0;
        size_t child = 2;
        while (child < bottom) {
            if (heap[child].priority > heap[child - 1].priority) {
                --child;
            }
            heap[hole] = heap[child];
            hole = child;
            child = 2 * hole + 2;
        }
        if (child == bottom) {
            heap[hole] = heap[bottom - 1];
            hole = bottom - 1;
        }
        siftUp(heap, hole, last);
    }
    heap.pop_back();
}

}  // namespace

void RouteSearch::replaceQueuedNode(const SearchNode& node)
{
    // A heap cannot give up an element from its middle, so the stale node of the cell is
    // reached by pouring one heap into the other. The order of these pushes and pops decides
    // later ties and is kept exactly.
    const int a = activeQueue;
    const int b = 1 - activeQueue;
    std::vector<SearchNode>& heapA = openQueues[a];
    std::vector<SearchNode>& heapB = openQueues[b];
    while (!heapA.empty() && !(heapA.front().column == node.column && heapA.front().row == node.row)) {
        pushNode(heapB, heapA.front());
        popNode(heapA);
    }
    popNode(heapA);
    if (heapA.size() > heapB.size()) {
        activeQueue = b;
    }
    std::vector<SearchNode>& from = openQueues[activeQueue];
    std::vector<SearchNode>& to = openQueues[1 - activeQueue];
    while (!from.empty()) {
        pushNode(to, from.front());
        popNode(from);
    }
    activeQueue = 1 - activeQueue;
    pushNode(openQueues[activeQueue], node);
}

std::string RouteSearch::findRoute(const NavGrid& grid, int startColumn, int startRow, int goalColumn,
                                   int goalRow)
{
    // A start off the field (only an edited save can give one) would index outside the grids.
    // A goal off the field is never pushed, so no route reaches it; answering at once also
    // keeps the estimate of a far-away goal from overflowing.
    if (!insideField(startColumn, startRow) || !insideField(goalColumn, goalRow)) {
        return {};
    }
    activeQueue = 0;
    for (auto& column : closedCells) {
        column.fill(0);
    }
    for (auto& column : openPriority) {
        column.fill(0);
    }
    openQueues[0].clear();
    openQueues[1].clear();

    const SearchNode start{startColumn, startRow, 0, estimate(startColumn, startRow, goalColumn, goalRow)};
    pushNode(openQueues[0], start);
    openPriority[startColumn][startRow] = start.priority;

    while (!openQueues[activeQueue].empty()) {
        const SearchNode current = openQueues[activeQueue].front();
        popNode(openQueues[activeQueue]);
        openPriority[current.column][current.row] = 0;
        closedCells[current.column][current.row] = 1;

        if (current.column == goalColumn && current.row == goalRow) {
            std::string route;
            int c = goalColumn;
            int r = goalRow;
            while (c != startColumn || r != startRow) {
                const int back = backDirection[c][r];
                route.insert(route.begin(), routeDigit((back + 4) % 8));
                c += columnDelta[back];
                r += rowDelta[back];
            }
            openQueues[0].clear();
            openQueues[1].clear();
            return route;
        }

        for (int d = 0; d < 8; ++d) {
            const int column = current.column + columnDelta[d];
            const int row = current.row + rowDelta[d];
            if (!insideField(column, row) || grid.at(column, row) == 1 || closedCells[column][row] == 1) {
                continue;
            }
            SearchNode next{column, row, current.cost + (d % 2 == 0 ? straightStepCost : diagonalStepCost), 0};
            next.priority = next.cost + estimate(column, row, goalColumn, goalRow);
            if (openPriority[column][row] == 0) {
                openPriority[column][row] = next.priority;
                pushNode(openQueues[activeQueue], next);
                backDirection[column][row] = (d + 4) % 8;
            } else if (openPriority[column][row] > next.priority) {
                openPriority[column][row] = next.priority;
                backDirection[column][row] = (d + 4) % 8;
                replaceQueuedNode(next);
            }
            // A way only as good as the known one never replaces it.
        }
    }
    return {};
}

}  // namespace reference
