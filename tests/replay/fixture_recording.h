#pragma once
// The replay fixture of tests/replay/: the whole scripted game on Normal (tests/play/
// whole_game_test.cpp) recorded as it is played, when tools/record_whole_game.sh asks for it by
// naming a folder in QUENDRATH_RECORD_WHOLE_GAME. Every other run of that test records nothing.
#include <string>

struct Game;

// The fixture's files, beside this header: the replay, and the final state it must end in.
inline constexpr const char* wholeGameReplayName = "whole_game_normal.qreplay";
inline constexpr const char* wholeGameStateName = "whole_game_normal.state";

// Before the script's first input, once the settings it plays by are set: starts recording into
// the folder asked for. False, and nothing done, when nobody asked.
bool recordWholeGameIfAsked(Game& game);

// After the script's last input: the final state written beside the replay, the replay closed.
void finishWholeGameRecording(Game& game);
