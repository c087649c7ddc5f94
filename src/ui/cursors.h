#pragma once

struct SDL_Cursor;

enum class CursorKind { none, standard, attack, noWay };

// The three pointers and which one the game set last. SDL cannot be asked which cursor is
// shown (and under the dummy video driver it makes no cursors at all), so the record is how
// the frame tests see the pointer.
struct Cursors {
    SDL_Cursor* defaultCursor = nullptr;
    SDL_Cursor* attackCursor = nullptr;
    SDL_Cursor* noWayCursor = nullptr;
    CursorKind shown = CursorKind::none;
};

void setCursor(Cursors& cursors, CursorKind kind);

// A colour cursor from a PNG with its hot spot at the top-left pixel.
SDL_Cursor* makeCursor(const char* path);
