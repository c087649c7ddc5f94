// The game's route search beside a conventional A* on the same fields: the made fields and the
// costliest search on each committed map.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_setup.h"
#include "conventional_astar.h"
#include "hero/reference_route_search.h"
#include "hero/route_search.h"
#include "route_grids.h"

namespace {

// The search object is made outside the timed loop, so its construction is not measured. The steps
// counter is the length of the last route, 0 when there is none.
void gameSearch(benchmark::State& state, const RouteCase& c)
{
    RouteSearch search;
    std::string route;
    for (auto _ : state) {
        route = search.findRoute(c.grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["steps"] = static_cast<double>(route.size());
}

// The same loop over the search from the reference namespace, kept alike so that its times can be
// set beside the other two.
void previousSearch(benchmark::State& state, const RouteCase& c)
{
    reference::RouteSearch search;
    std::string route;
    for (auto _ : state) {
        route = search.findRoute(c.grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["steps"] = static_cast<double>(route.size());
}

// The heap keeps its capacity from one search to the next, so later iterations seldom allocate.
// findRoute resets its counters at each call, so the figures reported are those of one search, not
// a sum over the iterations.
void conventionalSearch(benchmark::State& state, const RouteCase& c)
{
    ConventionalAStar search;
    std::string route;
    for (auto _ : state) {
        route = search.findRoute(c.grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow);
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["steps"] = static_cast<double>(route.size());
    state.counters["closed"] = search.closedCount;
    state.counters["improvements"] = search.improvements;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come first: it may change the working directory, and the map folder below is a relative
    // path.
    prepareBenchmarkProcess();
    std::vector<RouteCase> cases = madeRouteCases();
    for (RouteCase& c : realMapRouteCases("data/map")) {
        cases.push_back(std::move(c));
    }
    RouteSearch game;
    ConventionalAStar conventional;
    for (const RouteCase& c : cases) {
        // Both must agree on whether there is a way at all, or the comparison means nothing.
        const bool gameFinds = !game.findRoute(c.grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow).empty();
        const bool conventionalFinds =
            !conventional.findRoute(c.grid, c.startColumn, c.startRow, c.goalColumn, c.goalRow).empty();
        // A disagreement ends the program before anything is measured. The previous search takes
        // no part in this check.
        if (gameFinds != conventionalFinds) {
            std::fprintf(stderr, "route bench: the two searches disagree on %s\n", c.name.c_str());
            return 1;
        }
        // Written to stderr, which keeps these lines out of the report on stdout.
        std::fprintf(stderr, "route case %s: (%d, %d) to (%d, %d)\n", c.name.c_str(), c.startColumn, c.startRow,
                     c.goalColumn, c.goalRow);
        // The case is copied into the registered benchmark, so it does not depend on the loop's
        // reference. The maze, for example, gives route/maze/game, route/maze/conventional and
        // route/maze/previous, names that a benchmark filter can pick out.
        benchmark::RegisterBenchmark(("route/" + c.name + "/game").c_str(), gameSearch, c);
        benchmark::RegisterBenchmark(("route/" + c.name + "/conventional").c_str(), conventionalSearch, c);
        benchmark::RegisterBenchmark(("route/" + c.name + "/previous").c_str(), previousSearch, c);
    }
    // The flags are read only now, so even a filtered run first builds and checks every case.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
