// Bytes as a map file's text, handed to the reader in memory: it must stay inside its layers
// whatever the text holds, and the navigation grid built from it must describe exactly the
// cells the reader filled.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "world/nav_grid.h"
#include "world/tile_map.h"
#include "world/warps.h"
#include "world/world.h"

// The checks themselves are not what is fuzzed: left out of the coverage instrumentation, whose
// hook on every comparison of every cell would cost more than the reading.
#define HARNESS __attribute__((no_sanitize("coverage")))

namespace {

// Layer and grid cells start with this mark, so a cell the reader or the rebuild wrote shows.
constexpr int untouched = 7777;

HARNESS void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "map reader: %s\n", what);
        std::abort();
    }
}

HARNESS void markUntouched(TileMap& map, NavGrid& grid)
{
    for (auto* layer : {&map.base, &map.detail, &map.logic}) {
        for (auto& row : *layer) {
            row.fill(untouched);
        }
    }
    for (auto& column : grid.cells) {
        column.fill(untouched);
    }
}

// Every grid cell says of its cell what the logic layer says; cells outside the map's counts
// keep the mark in the grid and in the layers.
HARNESS void checkGridAndLayers(const TileMap& map, const NavGrid& grid)
{
    for (int column = 0; column < gridColumns; ++column) {
        for (int row = 0; row < gridRows; ++row) {
            const bool inMap = row < map.rowCount && column < map.columnCount;
            const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const int expected = inMap ? (logic < logicFirstWarp ? logic : 0) : untouched;
            check(grid.cells[static_cast<size_t>(column)][static_cast<size_t>(row)] == expected,
                  "grid cell disagrees with the logic layer");
        }
    }
    for (int row = 0; row < layerRows; ++row) {
        for (int column = 0; column < layerColumns; ++column) {
            if (!(row < map.rowCount && column < map.columnCount)) {
                check(map.base[static_cast<size_t>(row)][static_cast<size_t>(column)] == untouched,
                      "a cell outside the map's counts was written");
            }
        }
    }
}

// The distinct warp values of the logic layer, in a small open-addressing set: a warp's code
// depends on its value alone, so each value needs checking once.
HARNESS size_t warpValues(const TileMap& map, std::array<int, layerRows * layerColumns>& values)
{
    constexpr size_t slots = 1024;  // more than twice the cells: probes stay short
    std::array<int, slots> set;
    set.fill(0);  // 0 is never a warp value
    size_t distinct = 0;
    for (const auto& row : map.logic) {
        for (const int value : row) {
            if (value < logicFirstWarp) {
                continue;
            }
            size_t slot = (static_cast<unsigned>(value) * 2654435761u) % slots;
            while (set[slot] != 0 && set[slot] != value) {
                slot = (slot + 1) % slots;
            }
            if (set[slot] == 0) {
                set[slot] = value;
                values[distinct++] = value;
            }
        }
    }
    return distinct;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TileMap map;
    NavGrid grid;
    markUntouched(map, grid);
    map.tileset.assign(tileCount, Sprite{});
    map.parse(std::string_view(reinterpret_cast<const char*>(data), size));

    check(map.columnCount <= layerColumns, "more columns than the layers hold");
    check(map.rowCount <= layerRows, "more rows than the layers hold");
    grid.rebuild(map);
    checkGridAndLayers(map, grid);

    // Every cell is read as the game reads it: a warp must name a safe map code, every lookup
    // by pixel must stay inside the layers, and drawing must not index outside the tileset.
    std::array<int, layerRows * layerColumns> values{};
    const size_t distinct = warpValues(map, values);
    for (size_t n = 0; n < distinct; ++n) {
        check(isSafeMapCode(warpMapCode(values[n])), "a warp names an unsafe map code");
    }
    const Cell far = map.cellOf(799, 599);
    (void)map.logicAt(far.row, far.column);
    map.render();  // no renderer: every copy is refused, but the tile lookups run
    return 0;
}
