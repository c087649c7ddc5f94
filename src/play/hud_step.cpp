/*
 * Passes the hero's current hit points and the map's code to the panel.
 */
#include "play/hud_step.h"

#include "play/game.h"

void drawHud(Game& game)
{
    drawPanel(game.hud, game.hero.hitPoints, game.world.code.text());
}
