#include "play/menu_step.h"

#include <SDL_mixer.h>

#include "play/game.h"
#include "play/menu_cover.h"
#include "play/modes.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"

void menuFrame(Game& game)
{
    MainMenu& menu = game.menu;
    if (!game.state.musicStarted) {
        playMenuMusic(game.audio);
        game.state.musicStarted = true;
    }
    menu.drawBackdrop();

    // Each button is shown with the pointer as it stands after the buttons before it: a press
    // one of them uses is gone for the rest.
    // The keyboard's (or the D-pad's) walk: the button it stands on shows as hovered, and Enter
    // presses it as a click would.
    MenuFocus& focus = game.mainMenuFocus;
    const int keyed = walkMenu(focus, menuKeys(game), 3, game.input.mouseX, game.input.mouseY);
    if (keyed >= 0) {
        usePress(game.input, Action::confirm);
    }
    if (menu.newGameButton.show(menuPointer(game), focus.focused == 0) || keyed == 0) {
        // The press is the button's: the playing frame that follows in this same frame neither
        // searches a route toward the button nor walks the hero there.
        usePress(game.input, Action::click);
        startNewGame(game);
        playClick(game.audio);
    }
    // Load and Exit stand elsewhere in the pause menu and on the game-over screen, which can
    // come before the title now.
    menu.loadButton.moveTo(buttonLeft(menu.highlight), loadButtonY);
    if (showLoadButton(game, menu.loadButton, menuPointer(game), focus.focused == 1, keyed == 1)) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::load);
        playClick(game.audio);
    }
    menu.exitButton.moveTo(buttonLeft(menu.highlight), exitButtonY);
    if (menu.exitButton.show(menuPointer(game), focus.focused == 2) || keyed == 2) {
        usePress(game.input, Action::click);
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.inTitle()) {
        menuSettingsStep(game, true);
    }
    slotListStep(game);
}
