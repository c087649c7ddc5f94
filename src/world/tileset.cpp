// The SDL side of the tile map: loading the tile pictures and drawing the layers.
#include "world/tile_map.h"

void loadTileset(TileMap& map)
{
    map.tileset.assign(tileCount, Sprite{});
    for (int n = 1; n < tileCount; ++n) {
        loadTexture(numberedFileName("data/img/texture/", n), map.tileset[static_cast<size_t>(n)]);
    }
    map.tileset[0].w = map.tileset[1].w;
    map.tileset[0].h = map.tileset[1].h;
}

namespace {

// Each cell moves the one shared entry of its tile and draws it; a tile number the tileset
// does not hold draws nothing.
void drawTile(std::vector<Sprite>& tileset, int tile, int x, int y)
{
    if (tile < 0 || tile >= static_cast<int>(tileset.size())) {
        return;
    }
    Sprite& sprite = tileset[static_cast<size_t>(tile)];
    sprite.x = x;
    sprite.y = y;
    sprite.draw();
}

}  // namespace

void TileMap::render()
{
    const int width = tileWidth();
    const int height = tileHeight();
    // Cell by cell rather than layer by layer: a tile picture larger than a cell is covered by
    // the base tiles of its right and lower neighbours, which are drawn after it.
    for (int i = 0; i < rowCount; ++i) {
        for (int j = 0; j < columnCount; ++j) {
            drawTile(tileset, base[i][j], j * width, i * height);
            drawTile(tileset, detail[i][j], j * width, i * height);
        }
    }
}
