/*
 * Lets the game draw at one fixed size while the window has any size, and converts points between
 * the two. A frame runs beginPicture, the game's drawing, then showPicture or presentPicture;
 * beginPicture chooses the target and records it in drawingDirect, which showPicture relies on.
 * Sizes enter through measureScreen, which runs fitPicture and stores the result both in
 * screen.fit, which copyPicture draws by, and in screen.pointer, a map for toPicture and
 * fromPicture, so that pointer and picture agree. The render target and draw colour belong to the
 * shared gRenderer, so the order of these calls matters.
 */
#include "gfx/screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "gfx/renderer.h"

// At 1920 x 1080 the height decides: the area is 1440 x 1080 at x = 240, and upscaleFactor is 2.
// With wholeNumberOnly the area is 800 x 600 at (560, 240), and wholeFactor is 1.
PictureFit fitPicture(int drawableWidth, int drawableHeight, bool wholeNumberOnly)
{
    PictureFit fit;
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        fit.area = {0, 0, 0, 0};  // minimised: nothing to show
        fit.wholeFactor = 0;
        return fit;
    }
    // The largest 4:3 rectangle: the full width when the drawable is taller than 4:3, else the
    // full height.
    const int64_t w = drawableWidth;
    const int64_t h = drawableHeight;
    int width = drawableWidth;
    int height = drawableHeight;
    // Cross-multiplying compares the two shapes exactly, without a rounded division, and the
    // 64-bit operands keep the products from overflowing.
    if (w * pictureHeight <= h * pictureWidth) {
        height = static_cast<int>(w * pictureHeight / pictureWidth);
    } else {
        width = static_cast<int>(h * pictureWidth / pictureHeight);
    }
    const int whole = std::min(drawableWidth / pictureWidth, drawableHeight / pictureHeight);
    // Rounded to the nearest factor: a width of 1199 gives 1, and 1200 gives 2.
    fit.pointerFactor = std::max(1, (width + pictureWidth / 2) / pictureWidth);
    // An exact multiple such as 1600 x 1200 comes here even without wholeNumberOnly, so it needs
    // no enlarged texture.
    if (whole >= 1 && (wholeNumberOnly || width == whole * pictureWidth)) {
        width = whole * pictureWidth;
        height = whole * pictureHeight;
        fit.wholeFactor = whole;
        fit.pointerFactor = whole;
    } else if (whole == 0) {
        fit.wholeFactor = 0;  // smaller than the picture: smooth scaling down is all there is
    } else {
        fit.wholeFactor = 0;
        fit.upscaleFactor = whole + 1;
    }
    fit.area = {(drawableWidth - width) / 2, (drawableHeight - height) / 2, width, height};
    return fit;
}

namespace {

// C++ division truncates towards zero, so -800 / 1600 would be 0; this gives -1. Otherwise a point
// just left of the window could pass for its first pixel.
int64_t floorDivide(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Goes from window units to drawable pixels to a game pixel. With window and drawable both 1920
// wide and an area of 1440 starting at 240, window 1000 has offset 760 and gives game pixel 422.
// `inside` is only ever cleared here, so one flag can serve both axes. areaSize must not be 0,
// which toPicture checks first.
int toPictureAxis(int window, int windowSize, int drawableSize, int areaStart, int areaSize, int pictureSize,
                  bool& inside)
{
    const int64_t drawable = windowSize > 0 ? floorDivide(int64_t{window} * drawableSize, windowSize) : window;
    const int64_t offset = drawable - areaStart;
    if (offset < 0 || offset >= areaSize) {
        inside = false;
    }
    const int64_t pixel = floorDivide(offset * pictureSize, areaSize);
    return static_cast<int>(std::clamp<int64_t>(pixel, 0, pictureSize - 1));
}

// Makes (or keeps) the enlarged picture for sharp scaling. False when the renderer cannot
// hold a texture that large.
bool makeEnlarged(Screen& screen, int factor)
{
    if (screen.enlarged != nullptr && screen.enlargedFactor == factor) {
        return true;
    }
    if (screen.enlarged != nullptr) {
        SDL_DestroyTexture(screen.enlarged);
        screen.enlarged = nullptr;
        screen.enlargedFactor = 0;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gRenderer, &info);
    const int width = pictureWidth * factor;
    const int height = pictureHeight * factor;
    // A limit of 0 counts as no limit, so the creation below decides. Factor 2 needs a texture of
    // 1600 x 1200.
    if ((info.max_texture_width > 0 && width > info.max_texture_width) ||
        (info.max_texture_height > 0 && height > info.max_texture_height)) {
        return false;
    }
    Uint32 format = 0;
    SDL_QueryTexture(screen.picture, &format, nullptr, nullptr, nullptr);
    screen.enlarged = SDL_CreateTexture(gRenderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (screen.enlarged == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(screen.enlarged, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(screen.enlarged, SDL_ScaleModeLinear);
    // Set only on success: after a failure the texture is null and the factor 0, so the next call
    // tries again.
    screen.enlargedFactor = factor;
    return true;
}

// Expects the window to be the render target already, as showPicture arranges.
void copyPicture(Screen& screen)
{
    const PictureFit& fit = screen.fit;
    if (fit.area.w <= 0 || fit.area.h <= 0) {
        return;
    }
    // If the enlarged texture cannot be had, the single copy at the end is used instead, and it is
    // smooth because wholeFactor is 0 whenever upscaleFactor is set.
    if (fit.upscaleFactor > 0 && makeEnlarged(screen, fit.upscaleFactor)) {
        SDL_SetTextureScaleMode(screen.picture, SDL_ScaleModeNearest);
        SDL_SetRenderTarget(gRenderer, screen.enlarged);
        SDL_RenderCopy(gRenderer, screen.picture, nullptr, nullptr);
        // The second copy must land in the window; with the target unchanged it would draw the
        // enlarged texture into itself.
        SDL_SetRenderTarget(gRenderer, nullptr);
        SDL_RenderCopy(gRenderer, screen.enlarged, nullptr, &fit.area);
        return;
    }
    SDL_SetTextureScaleMode(screen.picture, fit.wholeFactor > 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(gRenderer, screen.picture, nullptr, &fit.area);
}

}  // namespace

PicturePoint toPicture(const PointerMap& map, int windowX, int windowY)
{
    PicturePoint point;
    if (map.area.w <= 0 || map.area.h <= 0) {
        point.inside = false;
        return point;
    }
    point.x = toPictureAxis(windowX, map.windowWidth, map.drawableWidth, map.area.x, map.area.w, pictureWidth,
                            point.inside);
    point.y = toPictureAxis(windowY, map.windowHeight, map.drawableHeight, map.area.y, map.area.h, pictureHeight,
                            point.inside);
    return point;
}

// Takes the same 1440-wide area at 240: game pixel 422 begins at 759.6, rounded up to 760, and the
// bar's 240 makes it 1000, which toPicture turns back into 422.
SDL_Point fromPicture(const PointerMap& map, int gameX, int gameY)
{
    // The first drawable pixel of the game pixel, then the first window point over it: both
    // rounded up, as toPicture rounds down.
    const auto axis = [](int game, int windowSize, int drawableSize, int areaStart, int areaSize, int pictureSize) {
        const int64_t drawable = (int64_t{game} * areaSize + pictureSize - 1) / pictureSize;
        const int64_t window = drawableSize > 0 ? (drawable * windowSize + drawableSize - 1) / drawableSize : drawable;
        return static_cast<int>(window + (drawableSize > 0 ? int64_t{areaStart} * windowSize / drawableSize : areaStart));
    };
    return SDL_Point{axis(gameX, map.windowWidth, map.drawableWidth, map.area.x, map.area.w, pictureWidth),
                     axis(gameY, map.windowHeight, map.drawableHeight, map.area.y, map.area.h, pictureHeight)};
}

bool makeScreen(Screen& screen, SDL_Window* window)
{
    SDL_RendererInfo info{};
    // On this path screen.picture is not set; while it is null, beginPicture selects direct
    // drawing.
    if (SDL_GetRendererInfo(gRenderer, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0) {
        return false;
    }
    screen.picture = SDL_CreateTexture(gRenderer, SDL_GetWindowPixelFormat(window), SDL_TEXTUREACCESS_TARGET,
                                       pictureWidth, pictureHeight);
    if (screen.picture == nullptr) {
        screen.picture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           pictureWidth, pictureHeight);
    }
    if (screen.picture == nullptr) {
        return false;
    }
    // Copied as it is: play clears with an alpha of 0, which must not show through as black.
    SDL_SetTextureBlendMode(screen.picture, SDL_BLENDMODE_NONE);
    // Must follow the creation of the picture, since measureScreen returns at once without one.
    measureScreen(screen, window);
    return true;
}

void destroyScreen(Screen& screen)
{
    if (screen.enlarged != nullptr) {
        SDL_DestroyTexture(screen.enlarged);
    }
    if (screen.picture != nullptr) {
        SDL_DestroyTexture(screen.picture);
    }
    // Cleared pointers make a second call harmless and send a later beginPicture straight to the
    // window.
    screen.enlarged = nullptr;
    screen.enlargedFactor = 0;
    screen.picture = nullptr;
}

void beginPicture(Screen& screen)
{
    const PointerMap& map = screen.pointer;
    const SDL_Rect whole{0, 0, pictureWidth, pictureHeight};
    // Decided from the last measurement and kept for the whole frame, so a resize while drawing
    // cannot switch the path halfway. When direct, the target is left alone, which relies on the
    // window still being the target.
    screen.drawingDirect = screen.picture == nullptr ||
                           (map.drawableWidth == pictureWidth && map.drawableHeight == pictureHeight &&
                            SDL_RectEquals(&screen.fit.area, &whole));
    if (!screen.drawingDirect) {
        SDL_SetRenderTarget(gRenderer, screen.picture);
    }
}

void measureScreen(Screen& screen, SDL_Window* window)
{
    if (screen.picture == nullptr) {
        return;  // drawn straight into the window at 800 x 600: nothing moves
    }
    PointerMap& map = screen.pointer;
    SDL_GetWindowSize(window, &map.windowWidth, &map.windowHeight);
    // The output size is the current target's: the window's is asked with the window as target.
    SDL_Texture* target = SDL_GetRenderTarget(gRenderer);
    if (target != nullptr) {
        SDL_SetRenderTarget(gRenderer, nullptr);
    }
    SDL_GetRendererOutputSize(gRenderer, &map.drawableWidth, &map.drawableHeight);
    if (target != nullptr) {
        // A measurement taken in the middle of a frame must not divert the rest of its drawing
        // into the window.
        SDL_SetRenderTarget(gRenderer, target);
    }
    // A window of 960 x 720 with a drawable of 1920 x 1440 is filled completely at 2.4 times, so
    // upscaleFactor becomes 3.
    screen.fit = fitPicture(map.drawableWidth, map.drawableHeight, screen.wholeNumberOnly);
    map.area = screen.fit.area;
}

void presentPicture(Screen& screen, SDL_Window* window)
{
    showPicture(screen, window);
    SDL_RenderPresent(gRenderer);
}

void showPicture(Screen& screen, SDL_Window* window)
{
    if (screen.drawingDirect) {
        // A window resized during the frame shows this one frame as drawn; the next one
        // measures the new size and goes through the picture.
        measureScreen(screen, window);
        return;
    }
    // Comes before the clear and the copy, which would otherwise go into the picture itself.
    SDL_SetRenderTarget(gRenderer, nullptr);
    // Measured again each time, so a frame drawn into the picture already fits a window resized
    // meanwhile.
    measureScreen(screen, window);
    // The bars are black whatever the frame's colour; the frame's colour comes back for the
    // next frame's clear.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    SDL_RenderClear(gRenderer);
    copyPicture(screen);
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
}
