// The route search on its own: a navigation grid and four ints in, a route string out.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "hero/route_search.h"

namespace {

struct GridCell {
    int column;
    int row;
    int value;
};

// Cells of the grid set to a value; every other cell is free.
NavGrid gridWith(const std::vector<GridCell>& cells)
{
    NavGrid grid;
    for (const GridCell& cell : cells) {
        grid.cells[cell.column][cell.row] = cell.value;
    }
    return grid;
}

std::vector<GridCell> columnWall(int column, int firstRow, int lastRow, int value = 1)
{
    std::vector<GridCell> cells;
    for (int row = firstRow; row <= lastRow; ++row) {
        cells.push_back({column, row, value});
    }
    return cells;
}

std::vector<GridCell> ringAround(int column, int row)
{
    std::vector<GridCell> cells;
    for (int d = 0; d < 8; ++d) {
        cells.push_back({column + columnDelta[d], row + rowDelta[d], 1});
    }
    return cells;
}

std::vector<GridCell> operator+(std::vector<GridCell> a, const std::vector<GridCell>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct RouteCase {
    const char* name;
    std::vector<GridCell> cells;
    int startColumn, startRow, goalColumn, goalRow;
    std::string expected;
};

std::string repeated(char digit, int count)
{
    return std::string(static_cast<size_t>(count), digit);
}

const std::vector<RouteCase>& routeCases()
{
    static const std::vector<RouteCase> cases = {
        {"StartIsGoal", {}, 9, 9, 9, 9, ""},
        {"StraightRight", {}, 0, 0, 3, 0, "222"},
        {"Diagonal", {}, 0, 0, 2, 2, "33"},
        {"DiagonalFirst", {}, 0, 0, 2, 1, "32"},
        {"DiagonalThenDown", {}, 0, 0, 1, 2, "34"},
        {"UpRightThenUp", {}, 9, 9, 12, 5, "1110"},
        {"DownRightThenRight", {}, 10, 5, 14, 7, "3322"},
        {"CornerToCorner", {}, 0, 0, 24, 16, repeated('3', 16) + repeated('2', 8)},
        {"GoalUnderThePanel", {}, 9, 9, 9, 17, ""},
        {"GoalLeftOfTheField", {}, 3, 3, -1, 3, ""},
        {"GoalRightOfTheField", {}, 3, 3, 25, 3, ""},
        {"GoalFarAway", {}, 3, 3, INT_MAX, INT_MIN, ""},
        {"AroundTheEndOfAWall", columnWall(5, 0, 7), 3, 3, 7, 3, "3444311000"},
        // Greedy: the estimate overrates diagonals, so 211 (cost 38) loses to 0122 (cost 44).
        {"GreedyNotCheapest", {{5, 5, 1}}, 4, 6, 7, 4, "0122"},
        // 6657 costs the same; the replacement order and the heap rules pick 6675.
        {"TieDecidedByTheHeaps", {{4, 3, 1}, {8, 4, 1}}, 7, 3, 3, 3, "6675"},
        // When the two heaps hold as many nodes each, the active one is poured into the other;
        // pouring the other way leaves a layout that ends this route with 71.
        {"EqualHeapsPourTheActiveOne", {{24, 8, 1}, {23, 7, 1}}, 24, 15, 23, 6, "700000017"},
        {"DiagonalBetweenTwoBlockedCells", {{4, 4, 1}, {5, 5, 1}}, 4, 5, 5, 4, "1"},
        {"GoalBlocked", {{6, 3, 1}}, 3, 3, 6, 3, ""},
        {"GoalWalledOff", ringAround(20, 10), 3, 3, 20, 10, ""},
        {"StartWalledOffFromGoal", ringAround(3, 3), 3, 3, 10, 3, ""},
        // Only 1 blocks: a warp value and a negative value are doors in a full wall.
        {"ValueTwoIsPassable", columnWall(5, 0, 16) + std::vector<GridCell>{{5, 8, 2}}, 3, 8, 7, 8, "2222"},
        {"NegativeValueIsPassable", columnWall(5, 0, 16) + std::vector<GridCell>{{5, 8, -3}}, 3, 8, 7, 8,
         "2222"},
        {"BlockedStartIsLeftAsIfFree", {{3, 3, 1}}, 3, 3, 6, 3, "222"},
        {"StartOutsideLeft", {}, -1, 0, 3, 0, ""},
        {"StartOutsideRight", {}, 25, 0, 3, 0, ""},
        {"StartUnderThePanel", {}, 3, 17, 3, 0, ""},
        {"StartFarAway", {}, INT_MIN, INT_MAX, 3, 0, ""},
    };
    return cases;
}

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

class RouteTable : public ::testing::TestWithParam<RouteCase> {};

// The search object with guard bytes on both sides, so a write outside its grids shows.
struct GuardedSearch {
    unsigned char before[4096];
    RouteSearch search;
    unsigned char after[4096];

    GuardedSearch()
    {
        std::memset(before, 0xA5, sizeof before);
        std::memset(after, 0xA5, sizeof after);
    }
    bool guardsIntact() const
    {
        for (size_t i = 0; i < sizeof before; ++i) {
            if (before[i] != 0xA5 || after[i] != 0xA5) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

TEST_P(RouteTable, GivesTheRouteOfTheSearchRules)
{
    const RouteCase& c = GetParam();
    const NavGrid grid = gridWith(c.cells);
    auto guarded = std::make_unique<GuardedSearch>();
    EXPECT_EQ(guarded->search.findRoute(grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow), c.expected);
    EXPECT_TRUE(guarded->guardsIntact());
    EXPECT_TRUE(guarded->search.openQueues[0].empty());
    EXPECT_TRUE(guarded->search.openQueues[1].empty());
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteTable, ::testing::ValuesIn(routeCases()),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// Equal priorities come out in the order the push and pop rules give, which is not the
// order of a textbook heap: with four equal nodes the third one pushed is the second out.
TEST(RouteHeap, EqualPrioritiesLeaveInTheOrderOfThePushAndPopRules)
{
    std::vector<SearchNode> heap;
    for (int id = 0; id < 4; ++id) {
        pushNode(heap, SearchNode{id, 0, 0, 50});
    }
    std::vector<int> order;
    while (!heap.empty()) {
        order.push_back(heap.front().column);
        popNode(heap);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3}));
}

TEST(RouteHeap, LeastPriorityComesOutFirst)
{
    std::vector<SearchNode> heap;
    for (int priority : {70, 30, 90, 10, 50, 30, 80}) {
        pushNode(heap, SearchNode{0, 0, 0, priority});
    }
    std::vector<int> priorities;
    while (!heap.empty()) {
        priorities.push_back(heap.front().priority);
        popNode(heap);
    }
    EXPECT_EQ(priorities, (std::vector<int>{10, 30, 30, 50, 70, 80, 90}));
    popNode(heap);  // popping an empty heap is harmless
    EXPECT_TRUE(heap.empty());
}

// The game's heap of four-byte keys against pushNode and popNode, place by place after every
// step: it must keep the same layout, since the layout decides every later tie. Sizes run up
// to a heap of every cell, through each depth, and down to empty again, with few priorities
// (ties everywhere) and with many.
TEST(RouteHeap, FourByteHeapKeepsTheLayoutOfPushNodeAndPopNode)
{
    std::mt19937 random(1612);
    for (const int priorities : {2, 5, 40, 1000}) {
        std::uniform_int_distribution<int> priority(1, priorities);
        std::uniform_int_distribution<int> percent(0, 99);
        auto heap = std::make_unique<OpenHeap>();
        std::vector<SearchNode> expected;
        int cell = 0;
        for (int round = 0; round < 3; ++round) {
            // Mostly pushes until the heap is full, then mostly pops until it is empty.
            for (const int pushPercent : {80, 20}) {
                while (pushPercent == 80 ? heap->count < OpenHeap::capacity : heap->count > 0) {
                    if (percent(random) < pushPercent && heap->count < OpenHeap::capacity) {
                        const int p = priority(random);
                        cell = (cell + 1) % (1 << OpenHeap::cellBits);
                        heap->push(static_cast<uint32_t>(p) << OpenHeap::cellBits | static_cast<uint32_t>(cell));
                        pushNode(expected, SearchNode{cell, 0, 0, p});
                    } else {
                        heap->pop();
                        popNode(expected);
                    }
                    ASSERT_EQ(heap->count, static_cast<int>(expected.size()));
                    for (size_t i = 0; i < expected.size(); ++i) {
                        const uint32_t key = heap->keys[i];
                        ASSERT_EQ(static_cast<int>(key >> OpenHeap::cellBits), expected[i].priority)
                            << priorities << " priorities, place " << i << " of " << expected.size();
                        ASSERT_EQ(static_cast<int>(key & OpenHeap::cellMask), expected[i].column)
                            << priorities << " priorities, place " << i << " of " << expected.size();
                    }
                }
            }
        }
    }
}

// One search object serves every press: whatever the previous searches left in its grids and
// heaps, the next one must answer as a fresh object does.
TEST(RouteReuse, ASearchAfterOthersAnswersAsAFreshOne)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> column(0, gridColumns - 1);
    std::uniform_int_distribution<int> row(0, gridRows - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    RouteSearch reused;
    int searchesEndingOnTheOtherHeap = 0;
    for (int round = 0; round < 200; ++round) {
        NavGrid grid;
        for (auto& cells : grid.cells) {
            for (int& cell : cells) {
                cell = percent(random) < 25 ? 1 : 0;
            }
        }
        const int sc = column(random), sr = row(random), gc = column(random), gr = row(random);
        const std::string route = reused.findRoute(grid, sc, sr, gc, gr);
        // A search that ends with the open set in heap 1 has poured the heaps, that is made
        // replacements, and left them behind for the next search.
        if (reused.activeQueue == 1) {
            ++searchesEndingOnTheOtherHeap;
        }
        RouteSearch fresh;
        ASSERT_EQ(route, fresh.findRoute(grid, sc, sr, gc, gr)) << "round " << round;
        ASSERT_TRUE(reused.openQueues[0].empty() && reused.openQueues[1].empty());
    }
    EXPECT_GT(searchesEndingOnTheOtherHeap, 0);

    // And the listed tie once more, after all of that.
    EXPECT_EQ(reused.findRoute(gridWith({{4, 3, 1}, {8, 4, 1}}), 7, 3, 3, 3), "6675");
}

// A route is a walk: each digit leads to a free neighbour on the field and the last one to the goal.
TEST(RouteReuse, EveryRouteFoundIsAWalkOverFreeCellsToTheGoal)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(0, gridColumns - 1);
    std::uniform_int_distribution<int> row(0, gridRows - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    RouteSearch search;
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        NavGrid grid;
        for (auto& cells : grid.cells) {
            for (int& cell : cells) {
                cell = percent(random) < 30 ? 1 : 0;
            }
        }
        const int sc = column(random), sr = row(random), gc = column(random), gr = row(random);
        const std::string route = search.findRoute(grid, sc, sr, gc, gr);
        if (route.empty()) {
            continue;
        }
        ++found;
        int c = sc, r = sr;
        for (char digit : route) {
            ASSERT_GE(digit, '0');
            ASSERT_LE(digit, '7');
            c += columnDelta[digit - '0'];
            r += rowDelta[digit - '0'];
            ASSERT_TRUE(c >= 0 && c < gridColumns && r >= 0 && r < gridRows);
            ASSERT_NE(grid.at(c, r), 1);
        }
        EXPECT_EQ(c, gc);
        EXPECT_EQ(r, gr);
    }
    EXPECT_GT(found, 50);
}
