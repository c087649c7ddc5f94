#include "play/pause_step.h"

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"
#include "ui/pause_menu.h"

namespace {

void usePausePress(Game& game, InputState& seen)
{
    game.input.mouseDown = false;
    game.input.moveRequest = false;
    seen.mouseDown = false;
    playClick(game.audio);
}

}  // namespace

void pauseFrame(Game& game)
{
    MainMenu& menu = game.menu;
    InputState input = game.input;
    if (menuCovered(game)) {
        input.mouseX = input.mouseY = -1;
        input.mouseDown = false;
    }
    loadSlotPictures(game);
    // A press a button acts on is used up: it presses nothing below it, and it does not walk
    // the hero toward where the button was once play resumes.
    if (menu.resumeButton.show(input.mouseX, input.mouseY, input.mouseDown)) {
        game.state.paused = false;
        usePausePress(game, input);
    }
    if (menu.saveButton.show(input.mouseX, input.mouseY, input.mouseDown)) {
        openSlotList(game, SlotListMode::save);
        usePausePress(game, input);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    // Exit ends the run after this frame; the frame's last step writes the autosave, so
    // nothing is lost and nothing needs confirming.
    if (menu.exitButton.show(input.mouseX, input.mouseY, input.mouseDown)) {
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
    slotListStep(game);
}
