// Bytes as a map file: the reader must stay inside its layers whatever the file holds, and the
// navigation grid built from it must describe exactly the cells the reader filled.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "world/nav_grid.h"
#include "world/tile_map.h"
#include "world/warps.h"
#include "world/world.h"

namespace {

// Layer and grid cells start with this mark, so a cell the reader or the rebuild wrote shows.
constexpr int untouched = 7777;

std::string mapPath()
{
    static const std::string path = [] {
        char pattern[] = "/tmp/quendrath-fuzz-map-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        // libFuzzer ends the run with exit(), so the file goes with the process. The handler
        // keeps its own copy of the name: the string is destroyed before it runs.
        static char name[sizeof pattern];
        std::memcpy(name, pattern, sizeof pattern);
        std::atexit([] { std::remove(name); });
        return std::string(pattern);
    }();
    return path;
}

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "map reader: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(mapPath().c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    TileMap map;
    map.allocate();
    for (auto* layer : {&map.base, &map.detail, &map.logic}) {
        for (auto& row : *layer) {
            row.fill(untouched);
        }
    }
    map.tileset.assign(tileCount, Sprite{});
    map.load(mapPath());

    check(map.columnCount <= layerColumns, "more columns than the layers hold");
    check(map.rowCount <= layerRows, "more rows than the layers hold");

    NavGrid grid;
    for (auto& column : grid.cells) {
        column.fill(untouched);
    }
    grid.rebuild(map);
    for (int column = 0; column < gridColumns; ++column) {
        for (int row = 0; row < gridRows; ++row) {
            const bool inMap = row < map.rowCount && column < map.columnCount;
            const int logic = map.logic[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const int expected = inMap ? (logic < logicFirstWarp ? logic : 0) : untouched;
            check(grid.at(column, row) == expected, "grid cell disagrees with the logic layer");
        }
    }

    // Every cell is read as the game reads it: a warp must name a safe map code, every lookup
    // by pixel must stay inside the layers, and drawing must not index outside the tileset.
    for (int row = 0; row < layerRows; ++row) {
        for (int column = 0; column < layerColumns; ++column) {
            const bool inMap = row < map.rowCount && column < map.columnCount;
            if (!inMap) {
                check(map.base[static_cast<size_t>(row)][static_cast<size_t>(column)] == untouched,
                      "a cell outside the map's counts was written");
            }
            const int value = map.logicAt(row, column);
            if (value >= logicFirstWarp) {
                check(isSafeMapCode(warpMapCode(value)), "a warp names an unsafe map code");
            }
        }
    }
    const Cell far = map.cellOf(799, 599);
    (void)map.logicAt(far.row, far.column);
    map.render();  // no renderer: every copy is refused, but the tile lookups run
    return 0;
}
