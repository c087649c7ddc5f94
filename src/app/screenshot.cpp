#include "app/screenshot.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "gfx/screen.h"

SurfaceHandle readPicture()
{
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, pictureWidth, pictureHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) {
        return surface;
    }
    const SDL_Rect whole{0, 0, pictureWidth, pictureHeight};
    if (SDL_RenderReadPixels(gRenderer, &whole, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        surface.reset();
    }
    return surface;
}
