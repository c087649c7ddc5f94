#include "play/warp_step.h"

#include "play/feedback_step.h"
#include "play/game.h"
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
    InputState& input = game.input;
    if (input.spaceDown && !input.spaceLatch) {
        // A target that does not read is no warp: the hero stays on the map that is shown.
        if (warpToMap(game.world, warpMapCode(value))) {
            notePortal(game);
        }
        input.spaceDown = false;
        input.spaceLatch = true;
    }
}
