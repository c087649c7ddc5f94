#include "play/menu_step.h"

#include <SDL_mixer.h>

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"

namespace {

// New game and a successful Load leave the menu the same way. The press is the button's: the
// playing frame that follows in this same frame neither searches a route toward the button nor
// walks the hero there.
void enterPlay(Game& game)
{
    game.state.playing = true;
    game.state.inMenu = false;
    playClick(game.audio);
}

}  // namespace

void menuFrame(Game& game)
{
    MainMenu& menu = game.menu;
    if (!game.state.musicStarted) {
        Mix_PlayMusic(game.audio.menuMusic, -1);
        game.state.musicStarted = true;
    }
    menu.drawBackdrop();

    // Each button is shown with the pointer as it stands after the buttons before it: a press
    // one of them uses is gone for the rest.
    if (menu.newGameButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        enterPlay(game);
    }
    if (showLoadButton(game, menu.loadButton, menuPointer(game))) {
        usePress(game.input, Action::click);
        openSlotList(game, SlotListMode::load);
        playClick(game.audio);
    }
    if (menu.exitButton.show(menuPointer(game))) {
        usePress(game.input, Action::click);
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.inMenu) {
        menuSettingsStep(game, true);
    }
    slotListStep(game);
}
