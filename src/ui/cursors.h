#pragma once

struct SDL_Cursor;
struct SDL_Surface;

enum class CursorKind { none, standard, attack, noWay };

// The three pointers and which one the game set last. SDL cannot be asked which cursor is
// shown (and under the dummy video driver it makes no cursors at all), so the record is how
// the frame tests see the pointer. The pictures are kept to make the pointers again at the
// scale of the game's picture.
struct Cursors {
    SDL_Cursor* defaultCursor = nullptr;
    SDL_Cursor* attackCursor = nullptr;
    SDL_Cursor* noWayCursor = nullptr;
    SDL_Surface* defaultPicture = nullptr;
    SDL_Surface* attackPicture = nullptr;
    SDL_Surface* noWayPicture = nullptr;
    int scale = 1;  // every picture pixel is scale x scale screen pixels
    CursorKind shown = CursorKind::none;
};

void setCursor(Cursors& cursors, CursorKind kind);

// A colour cursor from a PNG with its hot spot at the top-left pixel. With `picture` the PNG is
// kept there (the caller frees it, see freeCursorPictures).
SDL_Cursor* makeCursor(const char* path, SDL_Surface** picture = nullptr);

// Makes the three pointers again, each picture pixel a square of `scale` screen pixels
// (nearest-pixel), the hot spot on the same picture pixel; the one shown stays shown.
void scaleCursors(Cursors& cursors, int scale);

// A copy of a picture enlarged `scale` times with nearest-pixel sampling, in ARGB8888.
SDL_Surface* enlargeNearest(SDL_Surface* picture, int scale);

void freeCursorPictures(Cursors& cursors);
