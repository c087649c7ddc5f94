#include "play/warp_step.h"

#include "play/feedback_step.h"
#include "play/game.h"
#include "play/save_step.h"
#include "world/warps.h"

void drawWarps(Game& game)
{
    drawWarpCells(game.warpAnimation, game.world.map);
}

void checkWarp(Game& game)
{
    const Sprite hero = game.hero.rect();
    const int value = warpUnderHero(game.world.map, hero);
    if (value == 0) {
        return;
    }
    // Placed from the hero rectangle's corner, not its centre.
    game.warpPrompt.sprite.x = hero.x - 40;
    game.warpPrompt.sprite.y = hero.y - 20;
    drawOutlined(game.warpPrompt, game.warpPromptEdge);
    // One press of Space warps once: held on, it does not warp again from the next map's warp.
    if (game.input.live(Action::space)) {
        usePress(game.input, Action::space);
        // A target that does not read is no warp: the hero stays on the map that is shown.
        if (warpToMap(game.world, warpMapCode(value))) {
            notePortal(game);
            autosave(game);
        }
    }
}
