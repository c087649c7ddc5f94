#pragma once
#include <vector>

#include "input/input_record.h"

// The keyboard's walk through a menu's buttons: the button it stands on is drawn as hovered,
// and Enter presses it. The mouse takes the menu back as soon as it moves.
struct MenuFocus {
    int focused = -1;  // the button walked to, top to bottom from 0; -1 for none
    int pointerX = -1;  // where the pointer stood when the walk began
    int pointerY = -1;
    bool shown = false;  // the menu was on screen this frame
};

// This frame's presses of up, down and Enter (confirm), in order, over `count` buttons: up and down walk
// them round (the first step from none goes to the first or the last), Enter presses the one
// walked to. A pointer that has moved since the walk began ends it first. Returns the button
// Enter pressed, or -1.
int walkMenu(MenuFocus& focus, const std::vector<Action>& keys, int count, int mouseX, int mouseY);

// At the end of every frame: a menu that was not on screen forgets its walk, so it opens
// again with none.
void endMenuFrame(MenuFocus& focus);
