// One frame of the game. Every step of every mode is one call here, in the order it runs.
#include <SDL.h>
#include <SDL_mixer.h>

#include "app/events.h"
#include "app/replay.h"
#include "app/screenshot.h"
#include "gfx/renderer.h"
#include "play/carry_step.h"
#include "play/display_step.h"
#include "play/elf_step.h"
#include "play/feedback_step.h"
#include "play/frozen_step.h"
#include "app/lifecycle.h"
#include "play/game_over.h"
#include "play/gamepad_step.h"
#include "play/hero_step.h"
#include "play/hud_step.h"
#include "play/menu_step.h"
#include "play/overlays_step.h"
#include "play/pause_step.h"
#include "play/play_pictures.h"
#include "play/pointer_step.h"
#include "play/quest_step.h"
#include "play/save_step.h"
#include "play/screen_shown.h"
#include "play/settings_file_step.h"
#include "play/sound_levels_step.h"
#include "play/story_step.h"
#include "play/touch_step.h"
#include "play/warp_step.h"

namespace {

// Runs only while neither the inventory, the pause menu, the help nor the intro card is open;
// otherwise the world is frozen and drawn dimmed as it stood.
void worldStep(Game& game)
{
    countPlayedFrame(game);
    drawWarps(game);
    drawMapThings(game);
    testBlockedPointer(game);
    takePortalTap(game);
    requestRoute(game);
    drawWalkIndicators(game);
    moveHero(game);
    pickUpThings(game);
    drinkKeyStep(game);
    game.hero.render();
    drawHeroFlash(game);
    checkWarp(game);
    sealedDoorStep(game);
    stepDarkElf(game);
    drawRisers(game);
    checkGameOver(game);
    drawPortalVeil(game);
}

void playingFrame(Game& game)
{
    // Called on every playing frame; the fade starts on the first and then stays silent.
    fadeOutMenuMusic(game.audio, musicFadeMilliseconds);
    SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    const bool frozen = game.state.inventoryOpen || game.state.paused || game.state.helpOpen || game.state.introOpen;
    if (frozen) {
        drawFrozenWorld(game);
    }
    if (game.state.inventoryOpen) {
        inventoryStep(game, !game.state.paused && !game.state.helpOpen);
        if (game.state.paused) {
            pauseFrame(game);
        }
    } else if (game.state.paused) {
        pauseFrame(game);
    } else if (game.state.helpOpen) {
        // frozen under the help, as under the inventory
    } else if (game.state.introOpen) {
        drawIntroCard(game);
    } else {
        worldStep(game);
    }
    drawHud(game);
    introFrameEnds(game);
}

// In whatever colour the previous frame left: the menu's cycle, play's grey, or the white of
// the route overlay. In play the map's opaque top is then copied over the frame's top rows
// without blending: clearing those first was a second write of every one of their pixels that
// no pixel shows, a fifth of a playing frame on the software path; only the rows under them
// are cleared. Where the renderer scales, clips or has a viewport, the whole target is.
void clearFrame(Game& game)
{
    int width = 0;
    int height = 0;
    float scaleX = 0;
    float scaleY = 0;
    SDL_Rect viewport{};
    SDL_RenderGetScale(gRenderer, &scaleX, &scaleY);
    SDL_RenderGetViewport(gRenderer, &viewport);
    const bool plain = SDL_GetRendererOutputSize(gRenderer, &width, &height) == 0 && scaleX == 1.0f &&
                       scaleY == 1.0f && viewport.x == 0 && viewport.y == 0 && viewport.w == width &&
                       viewport.h == height && !SDL_RenderIsClipEnabled(gRenderer);
    const int covered = plain && game.state.playing() ? game.world.map.opaqueRowsCopied(width, height) : 0;
    if (covered <= 0) {
        SDL_RenderClear(gRenderer);
        return;
    }
    if (covered >= height) {
        return;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(gRenderer, &mode);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_NONE);
    const SDL_Rect below{0, covered, width, height - covered};
    SDL_RenderFillRect(gRenderer, &below);
    SDL_SetRenderDrawBlendMode(gRenderer, mode);
}

}  // namespace

void runFrame(Game& game)
{
    pollEvents(game);
    stepGamepad(game);
    recordFrame(game);
    playPicturesStep(game);
    noteScreenShown(game);
    beginPicture(game.screen);
    clearFrame(game);
    if (game.state.inTitle()) {
        menuFrame(game);
    }

    // Tested after the menu, so the frame that leaves the menu plays too.
    if (game.state.playing()) {
        playingFrame(game);
    }
    if (game.state.gameOver()) {
        gameOverStep(game);
    }
    if (game.state.mode == Mode::ending) {
        endingStep(game);
    }
    importQuestionStep(game);
    ambienceStep(game);
    overlaysStep(game);
    drawTouchControlsStep(game);
    screenshotStep(game);
    drawReplayOverlay(game);
    if (replayShowsFrame(game)) {
        presentFrame(game);
    }
    noteScreenShown(game);
    keepSettings(game);
    autosaveOnLeaving(game);
}
