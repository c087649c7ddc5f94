#include "play/display_step.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "play/game.h"
#include "play/touch_step.h"

void applyFullscreen(Game& game)
{
    SDL_SetWindowFullscreen(game.window, game.settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    measureScreen(game.screen, game.window);
}

void applyScaling(Game& game)
{
    game.screen.wholeNumberOnly = game.settings.wholeNumberScaling;
    measureScreen(game.screen, game.window);
}

void toggleFullscreen(Game& game)
{
    game.settings.fullscreen = !game.settings.fullscreen;
    applyFullscreen(game);
}

void fullscreenLeftBySystem(Game& game)
{
    if (!game.settings.fullscreen) {
        return;  // the game's own request: F11, the page's button
    }
    game.settings.fullscreen = false;
    measureScreen(game.screen, game.window);
    if (game.state.playing()) {
        game.state.paused = true;
    }
}

void presentFrame(Game& game)
{
    showPicture(game.screen, game.window);
    // A touchscreen's controls, when the picture is shown too small for them in it, stand in
    // the bars beside it, drawn in the window's own pixels.
    drawTouchControlsBesideStep(game);
    SDL_RenderPresent(gRenderer);
    // A minimised window has no fit; the pointers keep their size for when it comes back.
    if (game.screen.picture != nullptr && game.screen.fit.area.w > 0) {
        scaleCursors(game.cursors, game.screen.fit.pointerFactor);
    }
}
