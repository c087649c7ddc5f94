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
