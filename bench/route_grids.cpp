#include "route_grids.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>

#include "conventional_astar.h"
#include "hero/route_search.h"
#include "world/tile_map.h"

namespace {

void block(NavGrid& grid, int column, int row)
{
    if (column >= 0 && column < gridColumns && row >= 0 && row < gridRows) {
        grid.cells[static_cast<size_t>(column)][static_cast<size_t>(row)] = 1;
    }
}

// A fixed little generator, so every run and every machine searches the same fields.
struct Lcg {
    uint32_t state;
    uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Passages on the odd cells, carved depth first from (1, 1): one way between any two cells.
NavGrid maze(uint32_t seed)
{
    NavGrid grid;
    for (auto& column : grid.cells) {
        column.fill(1);
    }
    Lcg random{seed};
    std::vector<std::pair<int, int>> stack{{1, 1}};
    grid.cells[1][1] = 0;
    while (!stack.empty()) {
        const auto [column, row] = stack.back();
        int options[4];
        int count = 0;
        for (int d = 0; d < 8; d += 2) {
            const int c = column + 2 * columnDelta[static_cast<size_t>(d)];
            const int r = row + 2 * rowDelta[static_cast<size_t>(d)];
            if (c > 0 && c < gridColumns - 1 && r > 0 && r < gridRows - 1 && grid.at(c, r) == 1) {
                options[count++] = d;
            }
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[random.next() % static_cast<uint32_t>(count)];
        const int c = column + 2 * columnDelta[static_cast<size_t>(d)];
        const int r = row + 2 * rowDelta[static_cast<size_t>(d)];
        grid.cells[static_cast<size_t>(column + columnDelta[static_cast<size_t>(d)])]
                  [static_cast<size_t>(row + rowDelta[static_cast<size_t>(d)])] = 0;
        grid.cells[static_cast<size_t>(c)][static_cast<size_t>(r)] = 0;
        stack.push_back({c, r});
    }
    return grid;
}

NavGrid scatteredRocks(uint32_t seed, int percent)
{
    NavGrid grid;
    Lcg random{seed};
    for (auto& column : grid.cells) {
        for (int& cell : column) {
            cell = static_cast<int>(random.next() % 100) < percent ? 1 : 0;
        }
    }
    return grid;
}

double secondsOf(RouteSearch& search, const NavGrid& grid, int sc, int sr, int gc, int gr, int repeats)
{
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        const std::string route = search.findRoute(grid, sc, sr, gc, gr);
        asm volatile("" : : "r"(route.data()) : "memory");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count() / repeats;
}

}  // namespace

std::vector<RouteCase> madeRouteCases()
{
    std::vector<RouteCase> cases;

    cases.push_back({"open_corner_to_corner", NavGrid{}, 0, 0, gridColumns - 1, gridRows - 1});

    // A ring of rock around the goal: the search closes every other cell before it gives up.
    RouteCase walled{"walled_off_goal", NavGrid{}, 0, 0, 20, 8};
    for (int d = 0; d < 8; ++d) {
        block(walled.grid, 20 + columnDelta[static_cast<size_t>(d)], 8 + rowDelta[static_cast<size_t>(d)]);
    }
    cases.push_back(walled);

    // The same ring with one gap on its far side: the search has to go all the way round.
    RouteCase gap = walled;
    gap.name = "ring_gap_far_side";
    gap.grid.cells[21][8] = 0;
    cases.push_back(gap);

    cases.push_back({"maze", maze(7), 1, 1, gridColumns - 2, gridRows - 2});

    // Among scattered-rock fields from fixed seeds, the one whose search from one corner to a
    // reachable cell near the other improves queued nodes most often.
    RouteCase replacements{"many_replacements", NavGrid{}, 0, 0, 0, 0};
    ConventionalAStar counter;
    int most = -1;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        for (int percent : {10, 20, 30}) {
            NavGrid grid = scatteredRocks(seed, percent);
            grid.cells[0][0] = 0;
            for (int gc = gridColumns - 4; gc < gridColumns; ++gc) {
                for (int gr = gridRows - 4; gr < gridRows; ++gr) {
                    if (counter.findRoute(grid, 0, 0, gc, gr).empty()) {
                        continue;
                    }
                    if (counter.improvements > most) {
                        most = counter.improvements;
                        replacements.grid = grid;
                        replacements.goalColumn = gc;
                        replacements.goalRow = gr;
                    }
                }
            }
        }
    }
    cases.push_back(replacements);
    return cases;
}

std::vector<RouteCase> realMapRouteCases(const std::string& mapFolder)
{
    std::vector<RouteCase> cases;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(mapFolder)) {
        if (entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    RouteSearch search;
    for (const auto& file : files) {
        TileMap map;
        map.load(file.string());
        NavGrid grid;
        grid.rebuild(map);

        // Replacements are what make the game's search dear, so the conventional search's count
        // of improved queued nodes picks the candidates, and timing the game's search on them
        // picks the worst.
        struct Candidate {
            int work, sc, sr, gc, gr;
            bool found;
        };
        std::vector<Candidate> candidates;
        ConventionalAStar counter;
        for (int sc = 0; sc < gridColumns; ++sc) {
            for (int sr = 0; sr < gridRows; ++sr) {
                if (grid.at(sc, sr) == 1) {
                    continue;  // the hero never stands on rock
                }
                for (int gc = 0; gc < gridColumns; ++gc) {
                    for (int gr = 0; gr < gridRows; ++gr) {
                        const bool found = !counter.findRoute(grid, sc, sr, gc, gr).empty();
                        candidates.push_back({counter.improvements * 4 + counter.closedCount, sc, sr, gc, gr, found});
                    }
                }
            }
        }
        // The dearest pairs overall are goals no walk reaches (rock, or cut off), which the
        // game answers without a search; the dearest pairs with a route are what a search pays.
        const auto worstOf = [&](std::vector<Candidate> pool) {
            const size_t keep = std::min<size_t>(pool.size(), 100);
            std::partial_sort(pool.begin(), pool.begin() + static_cast<long>(keep), pool.end(),
                              [](const Candidate& a, const Candidate& b) { return a.work > b.work; });
            Candidate worst = pool.front();
            double worstSeconds = 0;
            for (size_t i = 0; i < keep; ++i) {
                const Candidate& t = pool[i];
                const double seconds = secondsOf(search, grid, t.sc, t.sr, t.gc, t.gr, 20);
                if (seconds > worstSeconds) {
                    worstSeconds = seconds;
                    worst = t;
                }
            }
            return worst;
        };
        const std::string name = "map_" + file.stem().string().substr(3);
        const Candidate worst = worstOf(candidates);
        cases.push_back({name + "_worst", grid, worst.sc, worst.sr, worst.gc, worst.gr});
        std::vector<Candidate> withRoute;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(withRoute),
                     [](const Candidate& c) { return c.found; });
        if (!withRoute.empty()) {
            const Candidate worstRoute = worstOf(std::move(withRoute));
            cases.push_back({name + "_worst_route", grid, worstRoute.sc, worstRoute.sr, worstRoute.gc, worstRoute.gr});
        }
    }
    return cases;
}
