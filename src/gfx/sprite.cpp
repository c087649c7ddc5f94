#include "gfx/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "gfx/renderer.h"
#include "gfx/warning.h"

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

void loadTexture(const std::string& path, Sprite& sprite)
{
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface == nullptr) {
        warn("cannot read picture " + path + ": " + IMG_GetError());
        return;
    }
    sprite.texture = SDL_CreateTextureFromSurface(gRenderer, surface);
    SDL_FreeSurface(surface);
    SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.w, &sprite.h);
}

std::string numberedFileName(const std::string& prefix, int n)
{
    return prefix + std::to_string(n) + ".png";
}
