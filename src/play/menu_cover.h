#pragma once
#include <vector>

#include "input/input_record.h"

struct Game;

// Whether the menu's own buttons are covered this frame (the help or the key bindings page is
// open): they are drawn but neither hovered nor pressed. The settings panel lies beside them and
// covers nothing.
bool menuCovered(const Game& game);

// The pointer as the menu's buttons see it: kept away from them while they are covered.
PointerView menuPointer(const Game& game);

// This frame's live presses of up, down and Enter for the menu's own buttons: none while the
// settings panel (which takes them) or the help is open.
std::vector<Action> menuKeys(const Game& game);
