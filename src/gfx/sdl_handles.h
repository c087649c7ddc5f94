#pragma once
// One owner for every SDL handle made for a while and then given back: a surface read from a
// file, a font opened for one rendering, a texture that is replaced. The handle is freed when
// its owner goes, on every path out of the function that made it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, SdlDeleter>;
