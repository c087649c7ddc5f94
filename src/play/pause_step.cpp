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
    // The keyboard's (or the D-pad's) walk over Resume, Save and Exit: the button it stands on
    // shows as hovered, and Enter presses it as a click would.
    MenuFocus& focus = game.pauseMenuFocus;
    const int keyed = walkMenu(focus, menuKeys(game), 3, game.input.mouseX, game.input.mouseY);
    if (keyed >= 0) {
        usePress(game.input, Action::confirm);
    }
    // Each button's press is used up: held on after the menu closes, it does not walk the hero
    // toward where the button was, and it presses no button below it.
    if (menu.resumeButton.show(menuPointer(game), focus.focused == 0) || keyed == 0) {
        usePress(game.input, Action::click);
        game.state.paused = false;
        playClick(game.audio);
    }
    if (menu.saveButton.show(menuPointer(game), focus.focused == 1) || keyed == 1) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::save);
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    // Exit ends the run after this frame; the frame's last step writes the autosave, so
    // nothing is lost and nothing needs confirming.
    if (menu.exitButton.show(menuPointer(game), focus.focused == 2) || keyed == 2) {
        usePress(game.input, Action::click);
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
    slotListStep(game);
}
