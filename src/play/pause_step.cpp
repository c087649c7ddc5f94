#include "play/pause_step.h"

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "ui/pause_menu.h"

void pauseFrame(Game& game)
{
    MainMenu& menu = game.menu;
    InputState input = game.input;
    if (menuCovered(game)) {
        input.mouseX = input.mouseY = -1;
        input.mouseDown = false;
    }
    // mouseDown is read, not cleared: the frame goes on to test Exit with the same press, and
    // a press still held afterwards walks the hero toward where the button was.
    MenuFocus& focus = game.pauseMenuFocus;
    const int keyed = walkMenu(focus, game.input.menuKeys, 2, game.input.mouseX, game.input.mouseY);
    game.input.menuKeys.clear();
    if (menu.saveButton.show(input.mouseX, input.mouseY, input.mouseDown, focus.focused == 0) || keyed == 0) {
        saveFromPauseMenu(game);
        game.state.paused = false;
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    if (menu.exitButton.show(input.mouseX, input.mouseY, input.mouseDown, focus.focused == 1) || keyed == 1) {
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
}
