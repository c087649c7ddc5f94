/*
 * Moves a keyboard focus through a menu and reports the button confirmed. walkMenu marks the menu
 * as shown, and endMenuFrame consumes that mark to decide whether the focus survives.
 */
#include "ui/menu_focus.h"

int walkMenu(MenuFocus& focus, const std::vector<Action>& keys, int count, int mouseX, int mouseY)
{
    focus.shown = true;
    if (focus.focused >= 0 && (mouseX != focus.pointerX || mouseY != focus.pointerY)) {
        focus.focused = -1;
    }
    if (count <= 0) {
        return -1;
    }
    int pressed = -1;
    for (const Action key : keys) {
        if (key == Action::up || key == Action::down) {
            if (focus.focused < 0 || focus.focused >= count) {
                focus.focused = key == Action::down ? 0 : count - 1;
            } else {
                // Adding count - 1 steps back without a negative remainder: with 4 buttons, up
                // from 0 gives 3 % 4 = 3.
                focus.focused = (focus.focused + (key == Action::down ? 1 : count - 1)) % count;
            }
            // Stored again at each step, so pointer movement is measured from the latest one.
            focus.pointerX = mouseX;
            focus.pointerY = mouseY;
        } else if (key == Action::confirm && focus.focused >= 0 && focus.focused < count) {
            pressed = focus.focused;
        }
    }
    return pressed;
}

void endMenuFrame(MenuFocus& focus)
{
    if (!focus.shown) {
        focus.focused = -1;
    }
    focus.shown = false;
}
