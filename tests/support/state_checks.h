#pragma once
// One expectation a field, each named by its case: what the event table's tests compare.
#include <string>

#include "input/input_record.h"
#include "play/game_state.h"

// Every mode flag of the game's state.
void expectSame(const GameState& a, const GameState& b, const std::string& name);
// What every action of the input did and holds (down, pressed, released, used up, a tap's
// release to come); the pointer's position is not compared.
void expectSame(const InputState& a, const InputState& b, const std::string& name);
