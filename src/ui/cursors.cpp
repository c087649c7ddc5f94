#include "ui/cursors.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "gfx/warning.h"

void setCursor(Cursors& cursors, CursorKind kind)
{
    SDL_Cursor* cursor = nullptr;
    switch (kind) {
    case CursorKind::standard: cursor = cursors.defaultCursor; break;
    case CursorKind::attack: cursor = cursors.attackCursor; break;
    case CursorKind::noWay: cursor = cursors.noWayCursor; break;
    case CursorKind::none: break;
    }
    SDL_SetCursor(cursor);
    cursors.shown = kind;
}

SDL_Cursor* makeCursor(const char* path)
{
    SDL_Surface* surface = IMG_Load(path);
    if (surface == nullptr) {
        warn(std::string("cannot read picture ") + path + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    return cursor;
}
