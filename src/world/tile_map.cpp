#include "world/tile_map.h"

#include <algorithm>

#include "world/text_reader.h"

int tileSizeOf(int pictureSize)
{
    return pictureSize > 0 ? pictureSize : nominalTileSize;
}

void TileMap::allocate()
{
    for (MapLayer* layer : {&base, &detail, &logic}) {
        for (auto& row : *layer) {
            row.fill(0);
        }
    }
}

void TileMap::load(const std::string& path)
{
    std::string contents;
    if (!readWholeFile(path, contents)) {
        return;
    }
    TextReader reader{contents};
    int fileColumns = 0;
    int fileRows = 0;
    if (!reader.readInt(fileColumns)) {
        return;
    }
    columnCount = std::min(fileColumns, layerColumns);
    if (!reader.readInt(fileRows)) {
        return;
    }
    rowCount = std::min(fileRows, layerRows);

    // The file's own counts decide where each triple belongs, so a map wider than the layers
    // still puts its first 25 columns in the right cells.
    for (long long i = 0; i < fileRows; ++i) {
        for (long long j = 0; j < fileColumns; ++j) {
            int triple[3];
            for (int& value : triple) {
                if (!reader.readInt(value)) {
                    return;
                }
            }
            if (i < layerRows && j < layerColumns) {
                base[i][j] = triple[0];
                detail[i][j] = triple[1];
                logic[i][j] = triple[2];
            }
        }
    }
}

int TileMap::tileWidth() const
{
    return tileSizeOf(tileset.size() > 1 ? tileset[1].w : 0);
}

int TileMap::tileHeight() const
{
    return tileSizeOf(tileset.size() > 1 ? tileset[1].h : 0);
}

Cell TileMap::cellOf(int x, int y) const
{
    return Cell{x / tileWidth(), y / tileHeight()};
}

int TileMap::logicAt(int row, int column) const
{
    if (row < 0 || row >= layerRows || column < 0 || column >= layerColumns) {
        return logicFree;
    }
    return logic[row][column];
}
