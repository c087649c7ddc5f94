#include "play/leave_step.h"

#include <vector>

#include "play/game.h"
#include "play/modes.h"
#include "play/save_step.h"
#include "play/screen_shown.h"
#include "save/lasting_storage.h"

namespace {

void leave(Game& game, Leaving leaving)
{
    game.state.leaveQuestionOpen = false;
    game.leaveQuestion.waitingForStore = false;
    if (leaving == Leaving::toTitle) {
        returnToTitle(game);
        return;
    }
    // Kept, or given up on by the player: the frame's last step writes no second autosave.
    game.autosavedOnLeaving = true;
    game.state.running = false;
}

void ask(Game& game, Leaving leaving)
{
    LeaveQuestion& question = game.leaveQuestion;
    if (!question.loaded) {
        loadLeaveQuestion(question);
    }
    question.waitingForStore = false;
    askLeaveQuestion(question, leaving, textsFor(game.hud.language), game.input.mouseX, game.input.mouseY);
    game.state.leaveQuestionOpen = true;
    game.state.settingsOpen = false;
    game.input.panelKeys.clear();
    // It is drawn in this frame already: every press begun so far began before it could be
    // seen, and answers nothing in this frame either.
    noteScreenShown(game);
}

void answer(Game& game, int given)
{
    usePress(game.input, Action::click);
    playClick(game.audio);
    if (given == answerYes) {
        leave(game, game.leaveQuestion.leaving);
        return;
    }
    // Back to the pause menu as it stood, its keyboard walk where it was.
    game.state.leaveQuestionOpen = false;
}

void applyQuestionKeys(Game& game)
{
    std::vector<Action> keys;
    keys.swap(game.input.panelKeys);
    for (Action key : keys) {
        if (!game.state.leaveQuestionOpen) {
            return;
        }
        switch (key) {
        case Action::pause:
            answer(game, answerNo);
            break;
        case Action::up:
        case Action::down:
        case Action::left:
        case Action::right:
            moveLeaveFocus(game.leaveQuestion);
            break;
        case Action::confirm:
            answer(game, game.leaveQuestion.focused);
            break;
        default:
            break;
        }
    }
}

}  // namespace

void leaveGame(Game& game, Leaving leaving)
{
    if (!autosave(game)) {
        ask(game, leaving);
        return;
    }
    if (writesKept() == Keeping::pending) {
        // Nothing shows meanwhile; the menu under it takes no press and no key.
        game.leaveQuestion.leaving = leaving;
        game.leaveQuestion.waitingForStore = true;
        game.state.leaveQuestionOpen = true;
        game.state.settingsOpen = false;
        return;
    }
    leave(game, leaving);
}

void leaveQuestionStep(Game& game)
{
    LeaveQuestion& question = game.leaveQuestion;
    if (!game.state.leaveQuestionOpen) {
        return;
    }
    if (question.waitingForStore) {
        switch (writesKept()) {
        case Keeping::pending:
            game.input.panelKeys.clear();
            return;
        case Keeping::kept:
            leave(game, question.leaving);
            return;
        case Keeping::refused:
            // The refusal's notice is shown by the frame's own step, as for any refused save.
            ask(game, question.leaving);
            break;
        }
    }
    applyQuestionKeys(game);
    if (!game.state.leaveQuestionOpen) {
        return;
    }
    // Under the help the question is drawn but out of reach.
    const int given = showLeaveQuestion(question, game.state.helpOpen ? PointerView{} : pointerView(game.input));
    if (given >= 0) {
        answer(game, given);
    }
}
