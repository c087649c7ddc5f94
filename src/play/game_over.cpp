#include "play/game_over.h"

#include "play/feedback_step.h"
#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"

void checkGameOver(Game& game)
{
    if (game.hero.hitPoints == 0) {
        game.state.gameOver = true;
        game.state.playing = false;
        noteDefeat(game);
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
    // A new game's quest: the potions lie where they lay and the halves are the elves' again.
    startQuestAfresh(game);
}

void gameOverStep(Game& game)
{
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    if (game.input.live(Action::space) && !game.state.slotListOpen) {
        restartGame(game);
    }
    game.hud.hudPanel.draw();
    game.gameOverPicture.draw();
    drawOutlined(game.gameOverHint, game.gameOverHintEdge);
    // Beside Space: Load, so a defeat is not the end of a saved game. The main menu never
    // shows again, so its Load button stands here, under the hint.
    Button& load = game.menu.loadButton;
    load.moveTo(buttonLeft(game.menu.highlight), gameOverLoadY);
    // Out of reach under the list, and in the frame a restart ends the screen.
    if (showLoadButton(game, load, game.state.gameOver ? menuPointer(game) : PointerView{})) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::load);
        playClick(game.audio);
    }
    slotListStep(game);
}
