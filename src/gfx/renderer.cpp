/*
 * Holds the shared renderer pointer and the helpers for pictures kept in target textures. An event
 * watch counts the resets that wipe such textures, so a caller can compare the count with the one
 * it noted when drawing. drawIntoTexture redirects drawing for one callback and then restores the
 * renderer's target and colour.
 */
#include "gfx/renderer.h"

#include <SDL.h>

SDL_Renderer* gRenderer = nullptr;

namespace {

unsigned renderResets = 0;

int countRenderResets(void*, SDL_Event* event)
{
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        ++renderResets;
    }
    // SDL ignores what an event watch returns.
    return 1;
}

}  // namespace

unsigned renderResetCount()
{
    return renderResets;
}

void watchRenderResets()
{
    // Removing the watch first keeps repeated calls from adding it twice, which would count each
    // reset twice.
    SDL_DelEventWatch(countRenderResets, nullptr);
    SDL_AddEventWatch(countRenderResets, nullptr);
}

SDL_Texture* makeTargetTexture(int width, int height, int mode)
{
    SDL_Texture* texture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

bool drawIntoTexture(SDL_Texture* texture, const std::function<void()>& draw)
{
    // Remembering the target, not assuming the window, lets one such call run inside another's
    // `draw`.
    SDL_Texture* const target = SDL_GetRenderTarget(gRenderer);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    if (SDL_SetRenderTarget(gRenderer, texture) != 0) {
        return false;
    }
    // SDL_RenderClear fills with the current draw colour, so this must come first.
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 0);
    SDL_RenderClear(gRenderer);
    draw();
    SDL_SetRenderTarget(gRenderer, target);
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
    return true;
}
