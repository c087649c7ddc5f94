/*
 * One cover test withholds both pointer and keys from the menu's buttons; open settings withhold
 * the keys alone.
 */
#include "play/menu_cover.h"

#include "play/bindings_step.h"
#include "play/game.h"

bool menuCovered(const Game& game)
{
    return game.state.helpOpen || game.state.slotListOpen || game.state.importQuestionOpen || game.state.leaveQuestionOpen ||
           bindingsPageOpen(game);
}

PointerView menuPointer(const Game& game)
{
    if (menuCovered(game)) {
        return PointerView{};
    }
    return pointerView(game.input);
}

std::vector<Action> menuKeys(const Game& game)
{
    std::vector<Action> keys;
    if (menuCovered(game) || game.state.settingsOpen) {
        return keys;
    }
    // Keys come out in this order, not the order pressed: confirm then up gives up, confirm.
    for (const Action action : {Action::up, Action::down, Action::confirm}) {
        const ActionState& key = game.input.of(action);
        // Presses are only read here, so the caller must mark them used.
        if (key.pressed && !key.used) {
            keys.push_back(action);
        }
    }
    return keys;
}
