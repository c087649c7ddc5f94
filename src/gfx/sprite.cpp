#include "gfx/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "gfx/renderer.h"
#include "core/warning.h"

static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));

void Sprite::draw() const
{
    const SDL_Rect destination{x, y, w, h};
    SDL_RenderCopy(gRenderer, texture, nullptr, &destination);
}

bool pointInside(const Sprite& r, int px, int py)
{
    return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

namespace {

// Every pixel of the picture has full alpha (a picture with an alpha channel that it does not
// use: the HUD panel, the inventory). Blending such a pixel gives the pixel itself, so the
// picture can be copied without blending: the same pixels, without reading what lies under it.
bool everyPixelOpaque(SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) {
        return false;  // no alpha channel: the texture already copies without blending
    }
    if (format->BytesPerPixel != 4) {
        return false;  // what PNG pictures with alpha decode to is four bytes a pixel
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
            if ((pixel & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    return opaque;
}

}  // namespace

void loadTexture(const std::string& path, Sprite& sprite)
{
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        warn("cannot read picture " + path + ": " + IMG_GetError());
        return;
    }
    sprite.texture = SDL_CreateTextureFromSurface(gRenderer, surface);
    if (sprite.texture != nullptr && everyPixelOpaque(surface)) {
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    }
    SDL_FreeSurface(surface);
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.w, &sprite.h);
}

std::string numberedFileName(const std::string& prefix, int n)
{
    return prefix + std::to_string(n) + ".png";
}
