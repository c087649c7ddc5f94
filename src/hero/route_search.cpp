#include "hero/route_search.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

bool insideField(int column, int row)
{
    return column >= 0 && column < gridColumns && row >= 0 && row < gridRows;
}

int estimate(int column, int row, int goalColumn, int goalRow)
{
    return 10 * (std::abs(goalColumn - column) + std::abs(goalRow - row));
}

int paddedIndex(int column, int row)
{
    return (column + 1) * paddedRows + row + 1;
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

// a's priority is greater than b's: the cell bits of b filled in make every key of b's
// priority less than or equal to it.
bool higherPriority(uint32_t a, uint32_t b)
{
    return a > (b | OpenHeap::cellMask);
}

}  // namespace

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

namespace {

// The heap steps, inlined into the search and its pours, where they run thousands of times.
[[gnu::always_inline]] inline void pushKey(OpenHeap& heap, uint32_t key)
{
    uint32_t* const keys = heap.keys.data();
    size_t hole = static_cast<size_t>(heap.count++);
    while (hole != 0) {
        const size_t parent = (hole - 1) / 2;
        if (!higherPriority(keys[parent], key)) {
            break;
        }
        keys[hole] = keys[parent];
        hole = parent;
    }
    keys[hole] = key;
}

// popNode's steps exactly: the hole goes down to the bottom along the lesser child (the right
// one on a tie), the last node is lifted from there. The former top is not stored anywhere.
[[gnu::always_inline]] inline void popKey(OpenHeap& heap)
{
    const size_t n = static_cast<size_t>(heap.count);
    uint32_t* const k = heap.keys.data();
    if (n <= 1) {
        heap.count = 0;
        return;
    }
    const uint32_t last = k[n - 1];
    const size_t bottom = n - 1;
    // The last node's place holds a priority above every other while the hole goes down, so
    // a lone left child at the bottom is taken as popNode takes it, without a test of its own.
    k[bottom] = ~0u;
    size_t hole = 0;
    // Every level above the lowest one that holds a node is full, so the hole goes down a
    // number of levels known from the count alone, without a test per level whose outcome the
    // processor would have to guess.
    for (int level = static_cast<int>(std::bit_width(bottom)) - 1; level > 1; --level) {
        const size_t right = 2 * hole + 2;
        const size_t child = right - (higherPriority(k[right], k[right - 1]) ? 1 : 0);
        k[hole] = k[child];
        hole = child;
    }
    if (bottom > 1) {
        // One level more where the hole has a child there. Without one, what is read past the
        // heap (left there earlier) is written only into the hole itself, where the lifted
        // node lands, since the hole stays.
        const size_t right = 2 * hole + 2;
        const size_t child = right - (higherPriority(k[right], k[right - 1]) ? 1 : 0);
        k[hole] = k[child];
        hole = right - 1 < bottom ? child : hole;
    }
    while (hole != 0) {
        const size_t parent = (hole - 1) / 2;
        if (!higherPriority(k[parent], last)) {
            break;
        }
        k[hole] = k[parent];
        hole = parent;
    }
    k[hole] = last;
    heap.count = static_cast<int>(n - 1);
}

// A step in direction d is one addition in the padded grid.
constexpr std::array<int, 8> offset{
    columnDelta[0] * paddedRows + rowDelta[0], columnDelta[1] * paddedRows + rowDelta[1],
    columnDelta[2] * paddedRows + rowDelta[2], columnDelta[3] * paddedRows + rowDelta[3],
    columnDelta[4] * paddedRows + rowDelta[4], columnDelta[5] * paddedRows + rowDelta[5],
    columnDelta[6] * paddedRows + rowDelta[6], columnDelta[7] * paddedRows + rowDelta[7]};

}  // namespace

void OpenHeap::push(uint32_t key)
{
    pushKey(*this, key);
}

void OpenHeap::pop()
{
    popKey(*this);
}

void RouteSearch::replaceQueuedNode(uint32_t key)
{
    // A heap cannot give up an element from its middle, so the stale node of the cell is
    // reached by pouring one heap into the other. The order of these pushes and pops decides
    // later ties and is kept exactly. The other heap is empty when this starts (the last pour
    // emptied it) and takes the nodes in the order they leave, never falling in priority, so
    // each of those pushes would stop where it lands: appending is the same push.
    const uint32_t cell = key & OpenHeap::cellMask;
    const int a = activeQueue;
    const int b = 1 - activeQueue;
    OpenHeap& heapA = openQueues[a];
    OpenHeap& heapB = openQueues[b];
    while (!heapA.empty() && (heapA.top() & OpenHeap::cellMask) != cell) {
        heapB.keys[static_cast<size_t>(heapB.count++)] = heapA.top();
        popKey(heapA);
    }
    popKey(heapA);
    if (heapA.count > heapB.count) {
        // The nodes taken out go back into the larger heap, where they do move.
        while (!heapB.empty()) {
            pushKey(heapA, heapB.top());
            popKey(heapB);
        }
        activeQueue = a;
    } else {
        // The rest of this heap follows the nodes already poured, and none of it has a lower
        // priority than they have: these pushes are appends too.
        while (!heapA.empty()) {
            heapB.keys[static_cast<size_t>(heapB.count++)] = heapA.top();
            popKey(heapA);
        }
        activeQueue = b;
    }
    pushKey(openQueues[activeQueue], key);
}

bool RouteSearch::goalReachable(int startCell, int goalCell)
{
    if (startCell == goalCell) {
        return true;
    }
    if (closedCells[static_cast<size_t>(goalCell)] != 0) {
        return false;
    }
    // Blocked cells and the border count as seen, so the walk never steps on them; the start
    // is left whatever it holds, as the search leaves it.
    reachedCells = closedCells;
    reachedCells[static_cast<size_t>(startCell)] = 1;
    int count = 0;
    fillStack[static_cast<size_t>(count++)] = static_cast<uint16_t>(startCell);
    while (count != 0) {
        const int cell = fillStack[static_cast<size_t>(--count)];
        for (int d = 0; d < 8; ++d) {
            const int next = cell + offset[static_cast<size_t>(d)];
            if (reachedCells[static_cast<size_t>(next)] != 0) {
                continue;
            }
            if (next == goalCell) {
                return true;
            }
            reachedCells[static_cast<size_t>(next)] = 1;
            fillStack[static_cast<size_t>(count++)] = static_cast<uint16_t>(next);
        }
    }
    return false;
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
    openQueues[0].clear();
    openQueues[1].clear();
    // Blocked cells and the border are closed from the start: both are skipped alike. The
    // start is queued whatever it holds: a hero standing on a blocked cell (a save can put it
    // there) still walks off it.
    closedCells.fill(1);
    for (int column = 0; column < gridColumns; ++column) {
        for (int row = 0; row < gridRows; ++row) {
            closedCells[static_cast<size_t>(paddedIndex(column, row))] = grid.at(column, row) == 1 ? 1 : 0;
        }
    }
    openPriority.fill(0);

    const int startCell = paddedIndex(startColumn, startRow);
    const int goalCell = paddedIndex(goalColumn, goalRow);
    if (!goalReachable(startCell, goalCell)) {
        return {};
    }
    const int startPriority = estimate(startColumn, startRow, goalColumn, goalRow);
    pushKey(openQueues[0], static_cast<uint32_t>(startPriority) << OpenHeap::cellBits | static_cast<uint32_t>(startCell));
    openPriority[static_cast<size_t>(startCell)] = static_cast<uint16_t>(startPriority);
    openCost[static_cast<size_t>(startCell)] = 0;

    while (!openQueues[activeQueue].empty()) {
        const uint32_t current = openQueues[activeQueue].top();
        popKey(openQueues[activeQueue]);
        const int cell = static_cast<int>(current & OpenHeap::cellMask);
        openPriority[static_cast<size_t>(cell)] = 0;
        closedCells[static_cast<size_t>(cell)] = 1;

        if (cell == goalCell) {
            std::string route;
            for (int c = cell; c != startCell;) {
                const int back = backDirection[static_cast<size_t>(c)];
                route.push_back(routeDigit((back + 4) % 8));
                c += offset[static_cast<size_t>(back)];
            }
            std::reverse(route.begin(), route.end());
            openQueues[0].clear();
            openQueues[1].clear();
            return route;
        }

        const int cost = openCost[static_cast<size_t>(cell)];
        const int column = cell / paddedRows - 1;
        const int row = cell % paddedRows - 1;
        for (int d = 0; d < 8; ++d) {
            const int next = cell + offset[static_cast<size_t>(d)];
            if (closedCells[static_cast<size_t>(next)] != 0) {
                continue;
            }
            const int nextCost = cost + (d % 2 == 0 ? straightStepCost : diagonalStepCost);
            const int priority = nextCost + estimate(column + columnDelta[static_cast<size_t>(d)],
                                                     row + rowDelta[static_cast<size_t>(d)], goalColumn, goalRow);
            const int queued = openPriority[static_cast<size_t>(next)];
            if (queued != 0 && queued <= priority) {
                continue;  // a way only as good as the known one never replaces it
            }
            openPriority[static_cast<size_t>(next)] = static_cast<uint16_t>(priority);
            openCost[static_cast<size_t>(next)] = static_cast<uint16_t>(nextCost);
            backDirection[static_cast<size_t>(next)] = static_cast<uint8_t>((d + 4) % 8);
            const uint32_t key = static_cast<uint32_t>(priority) << OpenHeap::cellBits | static_cast<uint32_t>(next);
            if (queued == 0) {
                pushKey(openQueues[activeQueue], key);
            } else {
                replaceQueuedNode(key);
            }
        }
    }
    return {};
}
