#pragma once
#include <string>
#include <vector>

// Temporary files of the game's own pattern ("<name>.XXXXXX" beside each of `names`) that a
// kill in the middle of a write left in `folder`: regular files of this user, untouched for
// longer than any write takes. Only these are removed: a file of any other name, another
// user's file, a link or a folder is left alone. Returns the names removed.
std::vector<std::string> removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names);

// How long a temporary file may lie untouched before it counts as left behind: a write makes,
// fills, syncs and renames it within a fraction of a second.
inline constexpr int staleTemporarySeconds = 600;
