#include "play/feedback_step.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "play/game.h"
#include "play/quest_step.h"

namespace {

// The strength of a flash or the opacity of a fade with `left` of `total` frames to go.
int share(int left, int total)
{
    return 255 * left / total;
}

}  // namespace

void noteBlows(Game& game, Monster& elf, int heroBefore, int elfBefore)
{
    Feedback& feedback = game.feedback;
    const Sprite elfRect = elf.rect();
    noteBlowNumbers(game, heroBefore - game.hero.hitPoints, elfBefore - elf.hitPoints, elfRect.x + elfRect.w / 2,
                    elfRect.y);
    if (game.hero.hitPoints < heroBefore) {
        playSound(game.audio, PlaySound::heroHit);
        feedback.heroFlash = flashFrames;
    }
    if (elf.hitPoints < elfBefore) {
        playSound(game.audio, PlaySound::elfHit);
        feedback.elfFlash = flashFrames;
        if (!elf.alive()) {
            playSound(game.audio, PlaySound::elfFall);
            feedback.elfFlash = 0;
            feedback.fallFrames = fallFadeFrames;
            feedback.fallenElf = &elf;
            feedback.fallenPicture = elf.animation.current();
        }
    }
}

void drawHeroFlash(Game& game)
{
    Feedback& feedback = game.feedback;
    if (feedback.heroFlash > 0) {
        // Warm: the hero's own pixels flush red.
        drawFlash(game.hero.shownPicture(), 255, 96, 80, share(feedback.heroFlash, flashFrames));
        feedback.heroFlash -= 1;
    }
}

void drawElfFlash(Game& game, const Monster& elf)
{
    Feedback& feedback = game.feedback;
    if (feedback.elfFlash > 0) {
        // Cold: the elf's pixels flash white.
        drawFlash(elf.animation.current(), 255, 255, 255, share(feedback.elfFlash, flashFrames));
        feedback.elfFlash -= 1;
    }
}

void drawFallenElf(Game& game, const Monster& elf)
{
    Feedback& feedback = game.feedback;
    // Only the elf that fell, and only while it is still down (a restart or a Load brings it
    // back whole).
    if (feedback.fallFrames > 0 && feedback.fallenElf == &elf && !elf.alive()) {
        drawFaded(feedback.fallenPicture, share(feedback.fallFrames, fallFadeFrames));
        feedback.fallFrames -= 1;
    }
}

void notePortal(Game& game)
{
    playSound(game.audio, PlaySound::portal);
    // The frame of the warp still shows the old map with its prompt; the veil starts on the
    // first frame of the new map.
    game.feedback.veilFrames = veilFrames + 1;
}

void noteDefeat(Game& game)
{
    playSound(game.audio, PlaySound::defeat);
}

void drawPortalVeil(Game& game)
{
    Feedback& feedback = game.feedback;
    if (feedback.veilFrames > veilFrames) {
        feedback.veilFrames -= 1;
        return;
    }
    if (feedback.veilFrames > 0) {
        SDL_Rect field{0, 0, 800, hudTop};
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
        SDL_GetRenderDrawBlendMode(gRenderer, &mode);
        SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, static_cast<Uint8>(share(feedback.veilFrames, veilFrames)));
        SDL_RenderFillRect(gRenderer, &field);
        // The frame's draw colour is the next frame's clear colour: it is put back.
        SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
        SDL_SetRenderDrawBlendMode(gRenderer, mode);
        feedback.veilFrames -= 1;
    }
}
