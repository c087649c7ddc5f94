#pragma once
// One expectation a field, each named by its case: what the event table's tests compare.
#include <string>

#include "play/game_state.h"

// Every mode flag of the game's state.
void expectSame(const GameState& a, const GameState& b, const std::string& name);
// What the input holds down or has latched; the pointer's position is not compared.
void expectSame(const InputState& a, const InputState& b, const std::string& name);
