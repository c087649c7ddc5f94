#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/sprite.h"

struct SDL_Renderer;

// Room for the largest map: the 25 x 17 playing field plus two rows under the HUD panel.
inline constexpr int layerColumns = 25;
inline constexpr int layerRows = 19;
inline constexpr int tileCount = 15;  // tile numbers 0..14; 0 is the empty tile

// Indexed [row][column], as the map file lists its cells.
using MapLayer = std::array<std::array<int, layerColumns>, layerRows>;

// Logic values of a cell.
inline constexpr int logicFree = 0;
inline constexpr int logicBlocked = 1;
inline constexpr int logicFirstWarp = 2;  // n >= 2 leads to map n - 1

struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
};

// The two drawn layers as last drawn into a picture of their own, and what they were drawn
// from: when none of it has changed, a frame copies the picture instead of every cell.
struct MapPicture {
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    unsigned renderResets = 0;
    bool drawn = false;
    // Rows from the top in which every pixel is opaque, and rows from the top below which
    // every pixel is transparent: the first part is copied without blending, the part in
    // between is blended, the rest is not copied at all. Each gives the pixels of blending.
    int opaqueRows = 0;
    int coveredRows = 0;
    // The opaque top rows again, in the window's own pixel format and copied without blending:
    // the copy each frame is then a copy of memory, not a conversion of every pixel (what the
    // software path paid for most of a playing frame). Made and dropped with the picture, as
    // large as it; null where the window's format is not one of four bytes without alpha.
    SDL_Texture* opaqueTop = nullptr;
    int columnCount = 0;
    int rowCount = 0;
    MapLayer base{};
    MapLayer detail{};
    std::vector<Sprite> tileset;
};

// The current map: three layers of the same shape and the tileset that draws them.
struct TileMap {
    int columnCount = 0;
    int rowCount = 0;
    MapLayer base{};
    MapLayer detail{};
    MapLayer logic{};
    std::vector<Sprite> tileset;

    // Zero-fills the layers once, before the first map: cells no map has filled yet (rows
    // under the panel that the cursor test can reach) are then free and empty.
    void allocate();
    // Reads a map text over the layers. Nothing is cleared: a smaller map leaves the earlier
    // map's cells outside it. A text that ends early or holds a non-number keeps what was read
    // up to there. Cells beyond the layers' capacity are read past but never stored.
    void parse(std::string_view text);
    // The map file through readTextFile, then parse. A file that cannot be read (missing, not
    // a regular file, too large) leaves everything as it was and gives false.
    bool load(const std::string& path);
    // Base then detail, cell by cell, with the one renderer. Drawn once into `picture` and
    // copied from there while the layers, the tileset, the renderer and the size of what it
    // draws on stay the same; the frame's pixels are those of drawing every cell. Tiles are
    // opaque or fully transparent pixel by pixel, which is what makes the two the same.
    void render();
    void renderCellByCell();
    // The picture drawn now for a frame of width x height, ahead of the frame that copies it;
    // nothing is drawn on the frame. Where frames draw cell by cell, nothing is made.
    void makePicture(int width, int height);
    // Off: every frame draws cell by cell (the frame tests compare the two ways).
    bool usePicture = true;
    // On: frames draw cell by cell until makePicture is called (play's first frames, while the
    // picture is made ahead of them).
    bool cellsUntilPictureMade = false;
    MapPicture picture;

    // The tile size of the whole game is the size of tile picture 1.
    int tileWidth() const;
    int tileHeight() const;
    Cell cellOf(int x, int y) const;
    // Logic value at (row, column); a cell outside the layers reads as free.
    int logicAt(int row, int column) const;
};

// Whether a map text holds a whole map: both counts at least 1 and a triple of numbers for every
// cell they name. `parse` takes any text as far as it reads; a map the game is to enter (at
// start-up, a Load, a portal, a slot the list offers) is checked with this first, so that a
// text cut short, empty or not a map at all never mixes into the layers of the map before it.
// False, with the reason in a few words in `why`, when it does not.
bool isWholeMapText(std::string_view text, std::string& why);

// Fills the 15-entry tileset from data/img/texture/1.png .. 14.png; entry 0 has no texture
// and the size of entry 1.
void loadTileset(TileMap& map);

// Tile size as a sprite gives it, falling back to the 32 pixels the game is laid out for when
// the tile picture is missing, so that a missing picture never means a division by zero.
int tileSizeOf(int pictureSize);
inline constexpr int nominalTileSize = 32;
