#include "ui/menu_focus.h"

#include <SDL_keycode.h>

int walkMenu(MenuFocus& focus, const std::vector<int>& keys, int count, int mouseX, int mouseY)
{
    focus.shown = true;
    if (focus.focused >= 0 && (mouseX != focus.pointerX || mouseY != focus.pointerY)) {
        focus.focused = -1;
    }
    if (count <= 0) {
        return -1;
    }
    int pressed = -1;
    for (const int key : keys) {
        if (key == SDLK_UP || key == SDLK_DOWN) {
            if (focus.focused < 0 || focus.focused >= count) {
                focus.focused = key == SDLK_DOWN ? 0 : count - 1;
            } else {
                focus.focused = (focus.focused + (key == SDLK_DOWN ? 1 : count - 1)) % count;
            }
            focus.pointerX = mouseX;
            focus.pointerY = mouseY;
        } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && focus.focused >= 0 && focus.focused < count) {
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
