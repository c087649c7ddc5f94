#include "play/menu_step.h"

#include <SDL_mixer.h>

#include "play/game.h"
#include "play/save_step.h"
#include "play/settings_step.h"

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
    MenuFocus& focus = game.mainMenuFocus;
    const int keyed = walkMenu(focus, game.input.menuKeys, 3, game.input.mouseX, game.input.mouseY);
    game.input.menuKeys.clear();
    if (menu.newGameButton.show(input.mouseX, input.mouseY, input.mouseDown, focus.focused == 0) || keyed == 0) {
        enterPlay(game);
    }
    if (menu.loadButton.show(input.mouseX, input.mouseY, input.mouseDown, focus.focused == 1) || keyed == 1) {
        if (loadGame(game)) {
            enterPlay(game);
        }
    }
    if (menu.exitButton.show(input.mouseX, input.mouseY, input.mouseDown, focus.focused == 2) || keyed == 2) {
        game.state.running = false;
        playClick(game.audio);
    }
    if (game.state.inMenu) {
        menuSettingsStep(game, true);
    }
}
