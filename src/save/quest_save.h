#pragma once
#include <string>
#include <string_view>

#include "quest/quest.h"

// The quest's part of a save: one line after the ten tokens of the hero and the elves, which
// the reader of those stops before. Written only once the quest has moved on, so a save of a
// new game is the ten tokens alone, byte for byte:
//     300 300 01 10 75 440 5 200 200 5 \n
//     quest 1 items=plp taken=02:12:5,03:20:8 opened=0 blows=5 drunk=1 frames=18000\n
// items: one letter a cell (p a potion, l and r the seal's halves); taken: map:column:row of
// each thing picked up. A field the reader does not know is passed over, one it lacks keeps
// a new game's value.
std::string formatQuestLine(const Quest& quest);

// What a save holds of the quest. No line after the tokens: a save from before quests, read as
// a new game's quest (true, `quest` as a new game's). A line that does not read: false, `quest`
// as a new game's and `fault` saying what is wrong; the save loads with nothing extra.
bool parseQuestLine(std::string_view saveText, Quest& quest, std::string& fault);
