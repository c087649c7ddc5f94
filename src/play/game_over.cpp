#include "play/game_over.h"

#include "play/game.h"

void checkGameOver(Game& game)
{
    if (game.hero.hitPoints == 0) {
        game.state.gameOver = true;
        game.state.playing = false;
    }
}

void restartGame(Game& game)
{
    changeMap(game.world, "01");
    game.hero.hitPoints = 10;
    game.hero.placeAt(heroStartX, heroStartY);
    game.hero.facing = facingIdle;
    game.elfA.hitPoints = elfStartHitPoints;
    game.elfB.hitPoints = elfStartHitPoints;
    game.elfA.placeAt(elfAStartX, elfAStartY);
    game.elfB.placeAt(elfBStartX, elfBStartY);
    game.state.playing = true;
    game.elfA.hitTimer = 0;
    game.elfB.hitTimer = 0;
    game.state.gameOver = false;
    usePress(game.input, Action::space);
}

void gameOverStep(Game& game)
{
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    if (game.input.live(Action::space)) {
        restartGame(game);
    }
    game.hud.hudPanel.draw();
    game.gameOverPicture.draw();
}
