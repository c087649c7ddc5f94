#include "play/pause_step.h"

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "ui/pause_menu.h"

void pauseFrame(Game& game)
{
    MainMenu& menu = game.menu;
    // Save's press is used up: held on after the menu closes, it does not walk the hero toward
    // where the button was.
    if (menu.saveButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        saveFromPauseMenu(game);
        game.state.paused = false;
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    if (menu.exitButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
}
