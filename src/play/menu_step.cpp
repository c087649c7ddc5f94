#include "play/menu_step.h"

#include <SDL_mixer.h>

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"
#include "play/slots_step.h"

namespace {

// New game and a successful Load leave the menu the same way. moveRequest stays set, so the
// playing frame that follows in this same frame still turns the press into a route search;
// mouseDown is cleared, so the hero does not walk toward the button.
void enterPlay(Game& game)
{
    game.state.playing = true;
    game.state.inMenu = false;
    game.input.mouseDown = false;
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

    // Under the settings panel or the help the buttons are drawn but out of reach.
    InputState input = game.input;
    if (menuCovered(game)) {
        input.mouseX = input.mouseY = -1;
        input.mouseDown = false;
    }
    if (menu.newGameButton.show(input.mouseX, input.mouseY, input.mouseDown)) {
        enterPlay(game);
    }
    if (showLoadButton(game, menu.loadButton, input.mouseX, input.mouseY, input.mouseDown)) {
        openSlotList(game, SlotListMode::load);
        game.input.mouseDown = false;
        playClick(game.audio);
    }
    if (menu.exitButton.show(input.mouseX, input.mouseY, input.mouseDown)) {
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.inMenu) {
        menuSettingsStep(game, true);
    }
    slotListStep(game);
    // A Load from the list goes on into play in this frame, which draws the notice itself.
    if (game.state.inMenu) {
        drawNotice(game);
    }
}
