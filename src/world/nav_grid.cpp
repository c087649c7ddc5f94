/*
 * Turns the map's row-first logic layer into the column-first grid, so the indices swap in the
 * assignment.
 */
#include "world/nav_grid.h"

#include "world/tile_map.h"

void NavGrid::rebuild(const TileMap& map)
{
    for (int i = 0; i < map.rowCount && i < gridRows; ++i) {
        for (int j = 0; j < map.columnCount && j < gridColumns; ++j) {
            const int value = map.logic[i][j];
            cells[j][i] = value < logicFirstWarp ? value : 0;
        }
    }
}
