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
    return 1;
}

}  // namespace

unsigned renderResetCount()
{
    return renderResets;
}

void watchRenderResets()
{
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

bool beginDrawingInto(SDL_Texture* texture, SDL_Texture*& target, unsigned char colour[4])
{
    target = SDL_GetRenderTarget(gRenderer);
    SDL_GetRenderDrawColor(gRenderer, &colour[0], &colour[1], &colour[2], &colour[3]);
    if (SDL_SetRenderTarget(gRenderer, texture) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 0);
    SDL_RenderClear(gRenderer);
    return true;
}

void endDrawingInto(SDL_Texture* target, const unsigned char colour[4])
{
    SDL_SetRenderTarget(gRenderer, target);
    SDL_SetRenderDrawColor(gRenderer, colour[0], colour[1], colour[2], colour[3]);
}
