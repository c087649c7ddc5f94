#include "play/frozen_step.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "play/elf_step.h"
#include "play/game.h"

void drawFrozenWorld(Game& game)
{
    game.hero.drawStill();
    if (const Monster* elf = activeElf(game)) {
        elf->drawStill();
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(gRenderer, &mode);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, static_cast<Uint8>(frozenDimAlpha));
    const SDL_Rect field{0, 0, 800, hudTop};
    SDL_RenderFillRect(gRenderer, &field);
    // The frame's draw colour is the next frame's clear colour, and the blend mode stays
    // unset for the route overlay: both are put back.
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(gRenderer, mode);
}
