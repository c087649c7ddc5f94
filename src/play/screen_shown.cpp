#include "play/screen_shown.h"

#include "play/game.h"

namespace {

// Which screen of controls the frame showed, as bits of the switches that put controls on it.
unsigned screenOf(const Game& game)
{
    const GameState& state = game.state;
    unsigned screen = 0;
    unsigned bit = 1;
    for (const bool shown : {state.inTitle(), state.playing(), state.paused, state.gameOver(), state.helpOpen,
                             state.settingsOpen, game.bindingsPage.open, state.slotListOpen,
                             state.slotListOpen && game.slotList.mode == SlotListMode::save,
                             state.slotListOpen && game.slotList.confirming >= 0,
                             state.leaveQuestionOpen && !game.leaveQuestion.waitingForStore, state.importQuestionOpen}) {
        screen |= shown ? bit : 0;
        bit <<= 1;
    }
    return screen;
}

}  // namespace

void noteScreenShown(Game& game)
{
    InputState& input = game.input;
    const unsigned screen = screenOf(game);
    // The first screen of the run is the one the window opens on: nothing came before it.
    if (screen != input.shownScreen && input.shownScreen != 0) {
        input.pressesBeforeScreen = input.of(Action::click).pressCount;
    }
    input.shownScreen = screen;
}
