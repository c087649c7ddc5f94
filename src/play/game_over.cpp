#include "play/game_over.h"

#include "play/game.h"
#include "play/menu_cover.h"
#include "play/modes.h"
#include "play/play_pictures.h"
#include "play/save_step.h"
#include "play/slots_step.h"
#include "play/touch_step.h"

void checkGameOver(Game& game)
{
    if (game.hero.hitPoints == 0) {
        enterGameOver(game);
    }
}

void gameOverStep(Game& game)
{
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    takeRestartTap(game);
    if (game.input.live(Action::space) && !game.state.slotListOpen && !game.state.importQuestionOpen) {
        restartGame(game);
    }
    game.hud.hudPanel.draw();
    makePlayPiece(game, PlayPiece::gameOver);
    game.gameOverPicture.draw();
    drawOutlined(game.gameOverHint, game.gameOverHintEdge);
    // Beside Space: Load, so a defeat is not the end of a saved game: the main menu's Load
    // button stands here, under the hint.
    Button& load = game.menu.loadButton;
    load.moveTo(buttonLeft(game.menu.highlight), gameOverLoadY);
    // The keyboard's (or the D-pad's) walk reaches Load here too, as in every other menu; Space
    // stays the way to start again.
    const bool shown = game.state.gameOver();
    const int keyed = shown ? walkMenu(game.gameOverFocus, menuKeys(game), 1, game.input.mouseX, game.input.mouseY) : -1;
    if (keyed >= 0) {
        usePress(game.input, Action::confirm);
    }
    // Out of reach under the list, and in the frame a restart ends the screen.
    if (showLoadButton(game, load, shown ? menuPointer(game) : PointerView{}, shown && game.gameOverFocus.focused == 0,
                       keyed == 0)) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::load);
        playClick(game.audio);
    }
    slotListStep(game);
}
