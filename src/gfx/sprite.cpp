#include "gfx/sprite.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "gfx/renderer.h"
#include "core/warning.h"
#include "gfx/sdl_handles.h"

static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));

void Sprite::draw() const
{
    const SDL_Rect destination{x, y, w, h};
    SDL_RenderCopy(gRenderer, texture, nullptr, &destination);
}

// The texture is shared by every copy of the sprite: what these change is put back at once.
void drawFlash(const Sprite& sprite, unsigned char red, unsigned char green, unsigned char blue, int strength)
{
    if (sprite.texture == nullptr || strength <= 0) {
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sprite.texture, &mode);
    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_ADD);
    SDL_SetTextureColorMod(sprite.texture, red, green, blue);
    SDL_SetTextureAlphaMod(sprite.texture, static_cast<Uint8>(SDL_min(strength, 255)));
    sprite.draw();
    SDL_SetTextureAlphaMod(sprite.texture, 255);
    SDL_SetTextureColorMod(sprite.texture, 255, 255, 255);
    SDL_SetTextureBlendMode(sprite.texture, mode);
}

void drawFaded(const Sprite& sprite, int opacity)
{
    if (sprite.texture == nullptr || opacity <= 0) {
        return;
    }
    SDL_SetTextureAlphaMod(sprite.texture, static_cast<Uint8>(SDL_min(opacity, 255)));
    sprite.draw();
    SDL_SetTextureAlphaMod(sprite.texture, 255);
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

namespace {

void loadInto(const std::string& path, Sprite& sprite, void (*warning)(const std::string&))
{
    const SurfaceHandle surface(IMG_Load(path.c_str()));
    if (surface == nullptr) {
        warning("cannot read picture " + path + ": " + IMG_GetError());
        return;
    }
    sprite.texture = SDL_CreateTextureFromSurface(gRenderer, surface.get());
    if (sprite.texture != nullptr && everyPixelOpaque(surface.get())) {
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
    }
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.w, &sprite.h);
}

}  // namespace

void loadTexture(const std::string& path, Sprite& sprite)
{
    loadInto(path, sprite, warn);
}

void loadSizedPicture(const std::string& path, Sprite& sprite, int w, int h, StandIn standIn)
{
    // Several controls share a picture (the row highlight, the plate): its fault is said once.
    loadInto(path, sprite, warnOnce);
    if (sprite.texture == nullptr) {
        sprite.texture = makeStandIn(w, h, standIn);
    }
    sprite.w = w;
    sprite.h = h;
}

SDL_Texture* makeStandIn(int w, int h, StandIn standIn)
{
    const SurfaceHandle plate(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (plate == nullptr) {
        return nullptr;
    }
    // The panels' frame and face; a glow is the face, half seen through, over what it marks.
    const Uint8 faceAlpha = standIn == StandIn::glow ? 96 : 255;
    SDL_FillRect(plate.get(), nullptr, SDL_MapRGBA(plate->format, 143, 86, 59, standIn == StandIn::glow ? 160 : 255));
    const SDL_Rect face{std::min(3, w / 4), std::min(3, h / 4), w - 2 * std::min(3, w / 4), h - 2 * std::min(3, h / 4)};
    SDL_FillRect(plate.get(), &face, SDL_MapRGBA(plate->format, 217, 160, 102, faceAlpha));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(gRenderer, plate.get());
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

std::string numberedFileName(const std::string& prefix, int n)
{
    return prefix + std::to_string(n) + ".png";
}
