/*
 * Keeps the game's three mouse pointers as SDL cursors and makes them again when the scale of the
 * game's picture changes. makeCursor reads a PNG into a cursor at scale 1 and can hand the surface
 * over; scaleCursors later builds new cursors from those kept surfaces, so they must not be freed
 * before the last change of scale. The state is in Cursors, whose record of the shown kind tells
 * which pointer to set again before the old ones go.
 */
#include "ui/cursors.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "core/warning.h"

namespace {

// The hot spot of every pointer: the tip, at the top-left picture pixel.
constexpr int hotSpotX = 0;
constexpr int hotSpotY = 0;

SDL_Cursor* cursorFrom(SDL_Surface* picture, int scale)
{
    if (picture == nullptr) {
        return nullptr;
    }
    if (scale <= 1) {
        return SDL_CreateColorCursor(picture, hotSpotX, hotSpotY);
    }
    SDL_Surface* enlarged = enlargeNearest(picture, scale);
    if (enlarged == nullptr) {
        return nullptr;
    }
    // The hot spot grows with the picture to stay on the same pixel: a tip at pixel 3 would lie at
    // 6 when the scale is 2.
    SDL_Cursor* cursor = SDL_CreateColorCursor(enlarged, hotSpotX * scale, hotSpotY * scale);
    SDL_FreeSurface(enlarged);
    return cursor;
}

SDL_Cursor* cursorOf(const Cursors& cursors, CursorKind kind)
{
    switch (kind) {
    case CursorKind::standard: return cursors.defaultCursor;
    case CursorKind::attack: return cursors.attackCursor;
    case CursorKind::noWay: return cursors.noWayCursor;
    case CursorKind::none: break;
    }
    return nullptr;
}

}  // namespace

void setCursor(Cursors& cursors, CursorKind kind)
{
    // For the kind none this passes null, on which SDL only redraws the current cursor; the record
    // changes all the same.
    SDL_SetCursor(cursorOf(cursors, kind));
    cursors.shown = kind;
}

SDL_Cursor* makeCursor(const char* path, SDL_Surface** picture)
{
    SDL_Surface* surface = IMG_Load(path);
    if (surface == nullptr) {
        warn(std::string("cannot read picture ") + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpotX, hotSpotY);
    // The surface passes to the caller even when the cursor could not be made; after a failed load
    // the caller's pointer is left untouched.
    if (picture != nullptr) {
        *picture = surface;
    } else {
        SDL_FreeSurface(surface);
    }
    return cursor;
}

SDL_Surface* enlargeNearest(SDL_Surface* picture, int scale)
{
    // One format of four bytes a pixel, whatever the PNG held, lets the loop below copy pixels
    // without looking at palettes or depths.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (source == nullptr) {
        return nullptr;
    }
    SDL_Surface* enlarged =
        SDL_CreateRGBSurfaceWithFormat(0, source->w * scale, source->h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (enlarged != nullptr) {
        SDL_LockSurface(source);
        SDL_LockSurface(enlarged);
        for (int y = 0; y < enlarged->h; ++y) {
            // Rows are stepped by pitch, which may exceed four bytes times the width. Integer
            // division repeats pixels: at scale 3, target rows 0 to 2 read source row 0 and row 7
            // reads row 2.
            const auto* from = static_cast<const Uint8*>(source->pixels) + (y / scale) * source->pitch;
            auto* to = static_cast<Uint8*>(enlarged->pixels) + y * enlarged->pitch;
            for (int x = 0; x < enlarged->w; ++x) {
                std::memcpy(to + x * 4, from + (x / scale) * 4, 4);
            }
        }
        SDL_UnlockSurface(enlarged);
        SDL_UnlockSurface(source);
    }
    SDL_FreeSurface(source);
    return enlarged;
}

void scaleCursors(Cursors& cursors, int scale)
{
    if (scale < 1 || scale == cursors.scale) {
        return;
    }
    SDL_Cursor* old[] = {cursors.defaultCursor, cursors.attackCursor, cursors.noWayCursor};
    cursors.defaultCursor = cursorFrom(cursors.defaultPicture, scale);
    cursors.attackCursor = cursorFrom(cursors.attackPicture, scale);
    cursors.noWayCursor = cursorFrom(cursors.noWayPicture, scale);
    cursors.scale = scale;
    // The new pointer is set before the old ones go, so SDL never shows a freed one.
    if (cursors.shown != CursorKind::none) {
        setCursor(cursors, cursors.shown);
    }
    for (SDL_Cursor* cursor : old) {
        if (cursor != nullptr) {
            SDL_FreeCursor(cursor);
        }
    }
}

void freeCursorPictures(Cursors& cursors)
{
    for (SDL_Surface** picture : {&cursors.defaultPicture, &cursors.attackPicture, &cursors.noWayPicture}) {
        SDL_FreeSurface(*picture);
        *picture = nullptr;
    }
}
