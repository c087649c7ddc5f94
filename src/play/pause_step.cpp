#include "play/pause_step.h"

#include "play/game.h"
#include "play/leave_step.h"
#include "play/menu_cover.h"
#include "play/modes.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"
#include "ui/pause_menu.h"

namespace {

// The keyboard's walk, top to bottom as they stand.
enum PauseButton { resume, title, load, save, exitGame, pauseButtonCount };

}  // namespace

void pauseFrame(Game& game)
{
    MainMenu& menu = game.menu;
    loadSlotPictures(game);
    // The keyboard's (or the D-pad's) walk over the buttons: the button it stands on shows as
    // hovered, and Enter presses it as a click would.
    MenuFocus& focus = game.pauseMenuFocus;
    const int keyed = walkMenu(focus, menuKeys(game), pauseButtonCount, game.input.mouseX, game.input.mouseY);
    if (keyed >= 0) {
        usePress(game.input, Action::confirm);
    }
    // Each button's press is used up: held on after the menu closes, it does not walk the hero
    // toward where the button was, and it presses no button below it.
    if (menu.resumeButton.show(menuPointer(game), focus.focused == resume) || keyed == resume) {
        usePress(game.input, Action::click);
        game.state.paused = false;
        playClick(game.audio);
    }
    bool leaving = false;
    Leaving leavingFor = Leaving::quit;
    if (menu.titleButton.show(menuPointer(game), focus.focused == title) || keyed == title) {
        usePress(game.input, Action::click);
        playClick(game.audio);
        leaving = true;
        leavingFor = Leaving::toTitle;
    }
    // The main menu's Load, moved here; greyed as there while no slot holds a save.
    menu.loadButton.moveTo(buttonLeft(menu.highlight), pauseLoadY);
    if (showLoadButton(game, menu.loadButton, menuPointer(game), focus.focused == load, keyed == load)) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::load);
        playClick(game.audio);
    }
    if (menu.saveButton.show(menuPointer(game), focus.focused == save) || keyed == save) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::save);
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), pauseExitButtonY);
    // Exit ends the run after this frame once the autosave has kept the game; only when it
    // cannot does it ask.
    if (menu.exitButton.show(menuPointer(game), focus.focused == exitGame) || keyed == exitGame) {
        usePress(game.input, Action::click);
        playClick(game.audio);
        leaving = true;
        leavingFor = Leaving::quit;
    }
    if (game.state.paused) {
        menuSettingsStep(game, false);
    }
    slotListStep(game);
    // Last, once every button has been drawn over the frozen world: the title from the next
    // frame on, or the end of the run after this frame; or the question over the menu. A
    // window closed in this same frame ends the run with the autosave tried either way.
    if (leaving && game.state.playing() && game.state.running) {
        leaveGame(game, leavingFor);
    }
    leaveQuestionStep(game);
}
