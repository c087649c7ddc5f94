#include "play/pause_step.h"

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"
#include "ui/pause_menu.h"

void pauseFrame(Game& game)
{
    MainMenu& menu = game.menu;
    loadSlotPictures(game);
    // Each button's press is used up: held on after the menu closes, it does not walk the hero
    // toward where the button was, and it presses no button below it.
    if (menu.resumeButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        game.state.paused = false;
        playClick(game.audio);
    }
    if (menu.saveButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::save);
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    // Exit ends the run after this frame; the frame's last step writes the autosave, so
    // nothing is lost and nothing needs confirming.
    if (menu.exitButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
    slotListStep(game);
}
