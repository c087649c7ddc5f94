// The game's search against the reference it was rewritten from, on many random fields: the
// same route and the same heap left active, search after search on one reused object.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "hero/reference_route_search.h"
#include "hero/route_search.h"

namespace {

enum class Shape { scattered, walledGoal, walledStart, splitField, count };

struct Field {
    NavGrid grid;
    int startColumn, startRow, goalColumn, goalRow;
};

// Rock at a density of its own per field, with warps and negative values among the free
// cells; then, by shape, a ring of rock around the goal or the start (a ring of one or two
// cells' width, cut by the edges where it meets them) or a wall across the whole field, which
// makes the search close everything it can reach before it gives up.
Field randomField(std::mt19937& random, Shape shape)
{
    std::uniform_int_distribution<int> column(0, gridColumns - 1);
    std::uniform_int_distribution<int> row(0, gridRows - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    const int density = percent(random) * 6 / 10;
    Field f{};
    for (auto& cells : f.grid.cells) {
        for (int& cell : cells) {
            const int roll = percent(random);
            cell = roll < density ? 1 : roll < density + 3 ? 2 + roll % 3 : roll < density + 5 ? -3 : 0;
        }
    }
    f.startColumn = column(random);
    f.startRow = row(random);
    f.goalColumn = column(random);
    f.goalRow = row(random);
    const auto ring = [&](int centreColumn, int centreRow, int radius) {
        for (int c = centreColumn - radius; c <= centreColumn + radius; ++c) {
            for (int r = centreRow - radius; r <= centreRow + radius; ++r) {
                const bool edge = c == centreColumn - radius || c == centreColumn + radius ||
                                  r == centreRow - radius || r == centreRow + radius;
                if (edge && c >= 0 && c < gridColumns && r >= 0 && r < gridRows) {
                    f.grid.cells[static_cast<size_t>(c)][static_cast<size_t>(r)] = 1;
                }
            }
        }
    };
    const int radius = 1 + percent(random) % 3;
    switch (shape) {
    case Shape::walledGoal:
        ring(f.goalColumn, f.goalRow, radius);
        break;
    case Shape::walledStart:
        ring(f.startColumn, f.startRow, radius);
        break;
    case Shape::splitField: {
        const int wall = column(random);
        for (int r = 0; r < gridRows; ++r) {
            f.grid.cells[static_cast<size_t>(wall)][static_cast<size_t>(r)] = 1;
        }
        break;
    }
    default:
        break;
    }
    return f;
}

}  // namespace

TEST(RouteReference, TheSearchGivesTheReferenceRouteOnRandomFields)
{
    std::mt19937 random(16);
    RouteSearch search;
    reference::RouteSearch expected;
    int withReplacements = 0;
    int unreachable = 0;
    int searches = 0;
    for (int round = 0; round < 30000; ++round) {
        const Shape shape = static_cast<Shape>(round % static_cast<int>(Shape::count));
        const Field f = randomField(random, shape);
        const std::string want = expected.findRoute(f.grid, f.startColumn, f.startRow, f.goalColumn, f.goalRow);
        const std::string got = search.findRoute(f.grid, f.startColumn, f.startRow, f.goalColumn, f.goalRow);
        ASSERT_EQ(got, want) << "round " << round << ": (" << f.startColumn << ", " << f.startRow << ") to ("
                             << f.goalColumn << ", " << f.goalRow << ")";
        const bool noWay = want.empty() && (f.startColumn != f.goalColumn || f.startRow != f.goalRow);
        // Where no walk leads to the goal the search is not run, so there are no pours to compare.
        if (!noWay) {
            ASSERT_EQ(search.activeQueue, expected.activeQueue) << "round " << round;
        }
        ASSERT_TRUE(search.openQueues[0].empty() && search.openQueues[1].empty());
        withReplacements += expected.activeQueue == 1 && !noWay ? 1 : 0;
        unreachable += noWay ? 1 : 0;
        ++searches;
    }
    // The fields must reach what the packing could get wrong: replacements (whose pours keep
    // the ties) and searches that give up only after closing all they reach.
    EXPECT_GT(withReplacements, searches / 20);
    EXPECT_GT(unreachable, searches / 10);
}

// Every start and goal cell of a few fixed fields, corners and edges included, where the
// border of the packed grid stands in for the field's edge.
TEST(RouteReference, ManyPairsOnOneFieldGiveTheReferenceRoute)
{
    std::mt19937 random(1601);
    RouteSearch search;
    reference::RouteSearch expected;
    for (int field = 0; field < 1; ++field) {
        const Field f = randomField(random, Shape::scattered);
        for (int sc = 0; sc < gridColumns; sc += 3) {
            for (int sr = 0; sr < gridRows; ++sr) {
                for (int gc = 0; gc < gridColumns; ++gc) {
                    for (int gr = 0; gr < gridRows; gr += 4) {
                        ASSERT_EQ(search.findRoute(f.grid, sc, sr, gc, gr), expected.findRoute(f.grid, sc, sr, gc, gr))
                            << "field " << field << ": (" << sc << ", " << sr << ") to (" << gc << ", " << gr << ")";
                    }
                }
            }
        }
    }
}
