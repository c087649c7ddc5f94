#pragma once
// The fields the route benchmarks search, each with the pair of cells searched on it.
#include <string>
#include <vector>

#include "world/nav_grid.h"

struct RouteCase {
    std::string name;
    NavGrid grid;
    int startColumn = 0;
    int startRow = 0;
    int goalColumn = 0;
    int goalRow = 0;
};

// Made fields: open corner to corner, a walled-off goal, a maze, and the field that makes the
// search replace queued nodes most often among a fixed family of scattered-rock fields.
std::vector<RouteCase> madeRouteCases();

// The committed maps, read as the game reads them. For each, the pair of cells whose search
// costs the most, among the pairs that make a conventional search improve queued nodes most.
std::vector<RouteCase> realMapRouteCases(const std::string& mapFolder);
