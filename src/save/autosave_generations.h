#pragma once
#include <optional>
#include <string>

// Before an autosave is written over: when what it holds is play the game being saved does not
// carry on, it moves down to the first generation, the first generation's to the second, and the
// second's is dropped. Nothing moves when there is no autosave, when it holds `own` (the text of
// the saving game's own last autosave, or of the save that game was loaded from; none for a new
// game) or when it holds `replacement` already. Each generation is written as a slot is, through
// writeSaveFile: whole or not at all, a link stays a link; it keeps the time it was first
// written, which the slot list shows. A generation that does not read is not carried down.
// False, with `failure` saying why, when the autosave could not be kept: it must not be written
// over then.
bool keepOlderAutosave(const std::string& folder, const std::optional<std::string>& own,
                       const std::string& replacement, std::string& failure);
