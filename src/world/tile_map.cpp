#include "world/tile_map.h"

#include <algorithm>

#include "core/text_reader.h"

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

bool TileMap::load(const std::string& path)
{
    std::string contents;
    if (!readTextFile(path, contents)) {
        return false;
    }
    parse(contents);
    return true;
}

void TileMap::parse(std::string_view text)
{
    TextReader reader{text};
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
    // still puts its first 25 columns in the right cells. Each number is stored as soon as it
    // is read, so a file that stops inside a triple keeps the part of it that was there.
    if (fileColumns <= 0) {
        return;  // no cells, however many rows the file claims
    }
    MapLayer* const layers[3] = {&base, &detail, &logic};
    for (long long i = 0; i < fileRows; ++i) {
        for (long long j = 0; j < fileColumns; ++j) {
            for (MapLayer* layer : layers) {
                int value = 0;
                if (!reader.readInt(value)) {
                    return;
                }
                if (i < layerRows && j < layerColumns) {
                    (*layer)[static_cast<size_t>(i)][static_cast<size_t>(j)] = value;
                }
            }
        }
    }
}

bool isWholeMapText(std::string_view text, std::string& why)
{
    TextReader reader{text};
    int columns = 0;
    int rows = 0;
    if (!reader.readInt(columns) || !reader.readInt(rows)) {
        why = "it does not begin with its number of columns and rows";
        return false;
    }
    if (columns < 1 || rows < 1) {
        why = "it has " + std::to_string(columns) + " columns and " + std::to_string(rows) + " rows";
        return false;
    }
    // Every number is read, however many the counts claim; a text has fewer numbers than
    // bytes, so counts that name more cells than that are cut short without reading on (and
    // their product, up to 2^62, is no overflow).
    const long long cells = static_cast<long long>(columns) * rows;
    if (cells > static_cast<long long>(text.size())) {
        why = "it names " + std::to_string(cells) + " cells in " + std::to_string(text.size()) + " bytes";
        return false;
    }
    const long long numbers = 3 * cells;
    for (long long n = 0; n < numbers; ++n) {
        int value = 0;
        if (!reader.readInt(value)) {
            why = "its cells stop after " + std::to_string(n) + " of its " + std::to_string(numbers) + " numbers";
            return false;
        }
    }
    return true;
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
