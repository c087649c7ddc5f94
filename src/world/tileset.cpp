// The SDL side of the tile map: loading the tile pictures and drawing the layers.
#include "world/tile_map.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "gfx/renderer.h"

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

void TileMap::renderCellByCell()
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

namespace {

bool sameSprites(const std::vector<Sprite>& a, const std::vector<Sprite>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Sprite& p, const Sprite& q) {
        return p.w == q.w && p.h == q.h && p.texture == q.texture;
    });
}

bool pictureCurrent(const MapPicture& picture, const TileMap& map, int width, int height)
{
    return picture.drawn && picture.renderer == gRenderer && picture.width == width && picture.height == height &&
           picture.renderResets == renderResetCount() && picture.columnCount == map.columnCount &&
           picture.rowCount == map.rowCount && picture.base == map.base && picture.detail == map.detail &&
           sameSprites(picture.tileset, map.tileset);
}

// The window's pixel format when a copy into it can be a copy of memory: four bytes a pixel
// and no alpha (X11's and Windows's usual 24-bit desktops). Else none.
Uint32 windowCopyFormat()
{
    SDL_Window* window = SDL_RenderGetWindow(gRenderer);
    const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_ALPHA(format) || SDL_BYTESPERPIXEL(format) != 4) {
        return SDL_PIXELFORMAT_UNKNOWN;
    }
    return format;
}

SDL_Texture* makeOpaqueTop(int width, int height)
{
    const Uint32 format = windowCopyFormat();
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(gRenderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

// The opaque top rows of the pixels read back, into the picture's copy of them in the window's
// format. A copy that cannot be made is dropped, and the top is copied from the picture.
void fillOpaqueTop(MapPicture& picture, const std::vector<Uint32>& pixels)
{
    if (picture.opaqueTop == nullptr || picture.opaqueRows == 0) {
        return;
    }
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    SDL_QueryTexture(picture.opaqueTop, &format, nullptr, nullptr, nullptr);
    const int pitch = picture.width * 4;
    const SDL_Rect top{0, 0, picture.width, picture.opaqueRows};
    // The usual window's format lays red, green and blue where the picture's own does, and the
    // byte that is alpha there is unused: the pixels read back are already the copy's.
    std::vector<Uint32> converted;
    const Uint32* from = pixels.data();
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
        converted.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.opaqueRows));
        if (SDL_ConvertPixels(picture.width, picture.opaqueRows, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch, format,
                              converted.data(), pitch) != 0) {
            from = nullptr;
        } else {
            from = converted.data();
        }
    }
    if (from == nullptr || SDL_UpdateTexture(picture.opaqueTop, &top, from, pitch) != 0) {
        SDL_DestroyTexture(picture.opaqueTop);
        picture.opaqueTop = nullptr;
    }
}

// Reads the picture back once, while it is the target, to find its opaque top and its
// transparent bottom. A picture that cannot be read is blended whole.
void measureCoverage(MapPicture& picture)
{
    picture.opaqueRows = 0;
    picture.coveredRows = picture.height;
    std::vector<Uint32> pixels(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    if (SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), picture.width * 4) != 0) {
        return;
    }
    const auto row = [&](int y) { return pixels.begin() + static_cast<ptrdiff_t>(y) * picture.width; };
    const auto opaque = [](Uint32 p) { return (p >> 24) == 0xFF; };
    const auto transparent = [](Uint32 p) { return (p >> 24) == 0; };
    int top = 0;
    while (top < picture.height && std::all_of(row(top), row(top + 1), opaque)) {
        ++top;
    }
    int bottom = picture.height;
    while (bottom > top && std::all_of(row(bottom - 1), row(bottom), transparent)) {
        --bottom;
    }
    picture.opaqueRows = top;
    picture.coveredRows = bottom;
    fillOpaqueTop(picture, pixels);
}

// Draws the layers into the picture, on transparent black: what no tile covers lets the
// frame's clear colour through, whatever it is when the picture is copied. The renderer's
// target and draw colour are put back as they were, so a frame drawn into a texture of its
// own goes on there.
bool drawPicture(TileMap& map, int width, int height)
{
    MapPicture& picture = map.picture;
    if (picture.texture != nullptr && picture.renderer == gRenderer &&
        (picture.width != width || picture.height != height ||
         picture.renderResets != renderResetCount())) {
        // A texture of an earlier renderer went with it and is not touched.
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
        if (picture.opaqueTop != nullptr) {
            SDL_DestroyTexture(picture.opaqueTop);
            picture.opaqueTop = nullptr;
        }
    }
    if (picture.renderer != gRenderer) {
        picture.texture = nullptr;
        picture.opaqueTop = nullptr;
    }
    picture.drawn = false;
    if (picture.texture == nullptr) {
        picture.texture = makeTargetTexture(width, height, SDL_BLENDMODE_BLEND);
        if (picture.texture == nullptr) {
            return false;
        }
        if (picture.opaqueTop != nullptr) {
            SDL_DestroyTexture(picture.opaqueTop);
        }
        picture.opaqueTop = makeOpaqueTop(width, height);
    }
    watchRenderResets();
    picture.renderer = gRenderer;
    picture.width = width;
    picture.height = height;

    if (!drawIntoTexture(picture.texture, [&] {
            map.renderCellByCell();
            measureCoverage(picture);
        })) {
        return false;
    }

    picture.renderResets = renderResetCount();
    picture.columnCount = map.columnCount;
    picture.rowCount = map.rowCount;
    picture.base = map.base;
    picture.detail = map.detail;
    picture.tileset = map.tileset;
    picture.drawn = true;
    return true;
}

}  // namespace

void TileMap::makePicture(int width, int height)
{
    cellsUntilPictureMade = false;
    if (usePicture && gRenderer != nullptr && SDL_RenderTargetSupported(gRenderer) && width > 0 && height > 0 &&
        !pictureCurrent(picture, *this, width, height)) {
        drawPicture(*this, width, height);
    }
}

void TileMap::render()
{
    int width = 0;
    int height = 0;
    // The size of what is drawn on: the window, or the texture the frame is drawn into.
    if (!usePicture || gRenderer == nullptr || !SDL_RenderTargetSupported(gRenderer) ||
        SDL_GetRendererOutputSize(gRenderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        renderCellByCell();
        return;
    }
    // Until the picture is first made, ahead of the frames that copy it, cells are drawn one by
    // one: the same pixels, a millisecond instead of the picture's ten.
    if (!pictureCurrent(picture, *this, width, height) && (cellsUntilPictureMade || !drawPicture(*this, width, height))) {
        renderCellByCell();
        return;
    }
    // Copying an opaque pixel is what blending it gives, and blending a transparent one leaves
    // the frame as it is; so only the part in between pays for blending, and none is drawn twice.
    if (picture.opaqueRows > 0) {
        const SDL_Rect top{0, 0, width, picture.opaqueRows};
        if (picture.opaqueTop != nullptr) {
            SDL_RenderCopy(gRenderer, picture.opaqueTop, &top, &top);
        } else {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(gRenderer, picture.texture, &top, &top);
        }
    }
    if (picture.coveredRows > picture.opaqueRows) {
        const SDL_Rect middle{0, picture.opaqueRows, width, picture.coveredRows - picture.opaqueRows};
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(gRenderer, picture.texture, &middle, &middle);
    }
}
