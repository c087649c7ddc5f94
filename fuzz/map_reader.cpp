// Bytes as a map file's text, handed to the reader in memory: it must stay inside its layers
// whatever the text holds, and the navigation grid built from it must describe exactly the
// cells the reader filled.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "world/nav_grid.h"
#include "world/tile_map.h"
#include "world/warps.h"
#include "world/world.h"

// The checks themselves are not what is fuzzed: left out of the coverage instrumentation, whose
// hook on every comparison of every cell would cost more than the reading.
#define HARNESS __attribute__((no_sanitize("coverage")))

namespace {

// Layer and grid cells start with this mark, so a cell the reader or the rebuild wrote shows. A
// repeated byte, so that the marking is one memset per layer.
constexpr unsigned char untouchedByte = 0x3C;
constexpr int untouched = 0x3C3C3C3C;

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
        std::memset(layer->data(), untouchedByte, sizeof(*layer));
    }
    std::memset(grid.cells.data(), untouchedByte, sizeof(grid.cells));
}

// Every grid cell says of its cell what the logic layer says; cells outside the map's counts
// keep the mark in the grid and in the layers.
HARNESS void checkGridAndLayers(const TileMap& map, const NavGrid& grid)
{
    const int rows = std::max(0, map.rowCount);
    const int columns = std::max(0, map.columnCount);
    for (int column = 0; column < gridColumns; ++column) {
        const auto& cells = grid.cells[static_cast<size_t>(column)];
        for (int row = 0; row < gridRows; ++row) {
            const bool inMap = row < rows && column < columns;
            const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const int expected = inMap ? (logic < logicFirstWarp ? logic : 0) : untouched;
            check(cells[static_cast<size_t>(row)] == expected, "grid cell disagrees with the logic layer");
        }
    }
    static const auto markedRow = [] {
        std::array<int, layerColumns> row;
        row.fill(untouched);
        return row;
    }();
    for (int row = 0; row < layerRows; ++row) {
        const auto& cells = map.base[static_cast<size_t>(row)];
        const int from = row < rows ? columns : 0;
        check(from >= layerColumns ||
                  std::memcmp(cells.data() + from, markedRow.data(), sizeof(int) * static_cast<size_t>(layerColumns - from)) == 0,
              "a cell outside the map's counts was written");
    }
}

// The distinct warp values of the logic layer, in a small open-addressing set: a warp's code
// depends on its value alone, so each value needs checking once. A slot is taken when its stamp
// is this input's, so the set is emptied by counting, not by clearing it.
HARNESS size_t warpValues(const TileMap& map, std::array<int, layerRows * layerColumns>& values)
{
    constexpr size_t slots = 1024;  // more than twice the cells: probes stay short
    static std::array<int, slots> set;
    static std::array<unsigned, slots> stamp{};
    static unsigned input = 0;
    input += 1;
    size_t distinct = 0;
    // Only the map's own cells: the rest hold the mark, which no map wrote.
    for (int row = 0; row < map.rowCount; ++row) {
        for (int column = 0; column < map.columnCount; ++column) {
            const int value = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (value < logicFirstWarp) {
                continue;
            }
            size_t slot = (static_cast<unsigned>(value) * 2654435761u) % slots;
            while (stamp[slot] == input && set[slot] != value) {
                slot = (slot + 1) % slots;
            }
            if (stamp[slot] != input) {
                stamp[slot] = input;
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
    // One map and one grid for every input, reset here: building them anew (the map's kept
    // picture, the tileset) would cost more than many a short input's reading.
    static TileMap map = [] {
        TileMap fresh;
        fresh.tileset.assign(tileCount, Sprite{});
        return fresh;
    }();
    static NavGrid grid;
    map.columnCount = 0;
    map.rowCount = 0;
    markUntouched(map, grid);
    map.parse(std::string_view(reinterpret_cast<const char*>(data), size));

    check(map.columnCount <= layerColumns, "more columns than the layers hold");
    check(map.rowCount <= layerRows, "more rows than the layers hold");
    grid.rebuild(map);
    checkGridAndLayers(map, grid);

    // Every cell is read as the game reads it: a warp must name a safe map code and every
    // lookup by pixel must stay inside the layers. Drawing is no part of reading: the frame
    // tests draw every map the game has.
    std::array<int, layerRows * layerColumns> values;  // the first `distinct` are written
    const size_t distinct = warpValues(map, values);
    for (size_t n = 0; n < distinct; ++n) {
        check(isSafeMapCode(warpMapCode(values[n])), "a warp names an unsafe map code");
    }
    const Cell far = map.cellOf(799, 599);
    (void)map.logicAt(far.row, far.column);
    return 0;
}
