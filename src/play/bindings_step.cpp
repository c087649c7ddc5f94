/*
 * Runs the key bindings page from two sides that share game.bindingsPage: bindingsPageStep draws
 * and handles the pointer each frame, and takeBindingKey takes key events. A capturingAction of
 * zero or more means an action is waiting for its key; -1 means none is.
 */
#include "play/bindings_step.h"

#include "play/game.h"

bool bindingsPageOpen(const Game& game)
{
    return game.bindingsPage.open;
}

void closeBindingsPage(Game& game)
{
    game.bindingsPage.open = false;
    game.bindingsPage.capturingAction = -1;
    game.bindingsPage.notice = CaptureNotice::none;
}

bool bindingsPageStep(Game& game)
{
    BindingsPage& page = game.bindingsPage;
    // A change of language loads the page anew.
    if (!page.loaded || page.language != game.settings.language) {
        loadBindingsPage(page, game.settings.language);
    }
    if (page.open) {
        loadBindingsPanel(page, game.help.loaded ? game.help.panel : Sprite{});
    }
    InputState& input = game.input;
    if (!page.open) {
        const bool focused = game.settingsPanel.selected == keysEntry;
        if (showBindingsEntry(page, pointerView(input), focused)) {
            page.open = true;
            page.capturingAction = -1;
            page.notice = CaptureNotice::none;
            usePress(input, Action::click);
            playClick(game.audio);
        }
        // False even on the frame that opens the page: the panel is still drawn, and the page
        // shows from the next call.
        return false;
    }
    bool acted = false;
    const PageResult result =
        showBindingsPage(page, game.settings.keys, pointerView(input), acted);
    if (acted) {
        usePress(input, Action::click);
        playClick(game.audio);
    }
    if (result == PageResult::close) {
        closeBindingsPage(game);
    }
    // Still true on the frame that closes the page, since it has been drawn already.
    return true;
}

bool takeBindingKey(Game& game, const SDL_Event& event)
{
    BindingsPage& page = game.bindingsPage;
    if (!page.open || event.type != SDL_KEYDOWN) {
        return false;
    }
    // Tested before the pause key, so a waiting action is offered that key too instead of the page
    // closing. The event is taken even when captureKey returns false.
    if (page.capturingAction >= 0) {
        const KeyChord chord{event.key.keysym.sym, (event.key.keysym.mod & KMOD_ALT) != 0};
        if (captureKey(page, game.settings.keys, chord)) {
            playClick(game.audio);
        }
        return true;
    }
    if (actionOfPress(game.settings.keys, event.key.keysym.sym, (event.key.keysym.mod & KMOD_ALT) != 0) ==
        KeyAction::pause) {
        closeBindingsPage(game);
        return true;
    }
    return false;
}
