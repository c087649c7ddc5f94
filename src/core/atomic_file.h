#pragma once
#include <string>

// The permissions a file gets when a write makes it: the player's alone (the settings, which
// may hold what a player would not share), or those of any new file the player makes, as the
// umask leaves them (the saves).
enum class NewFileMode { playerOnly, usual };

// The file a write of `path` lands in: the path itself, or the end of its chain of symbolic
// links (a relative link read from the link's own folder); a link to a missing file names the
// file the write makes. Empty, with the reason in `failure`, when the chain cannot be followed.
std::string writeTargetOf(const std::string& path, std::string& failure);

// The one way the game writes a file of the player's: every save slot, the autosave and the
// settings. The whole text goes to a new file of its own beside the target (writeTargetOf), is
// pushed to the disk and then put in the target's place in one step, so that a full disk, a
// crash, a kill mid-write or another copy of the game writing at the same moment leaves either
// the old file or the new one, whole. A path that is a symbolic link (a slot or settings.ini kept
// elsewhere) stays one: the file it leads to is replaced, in its own folder; a link that leads
// to something other than a regular file (a device, a folder) is not written through. An
// existing file keeps its permissions; one the write makes gets `newFile`'s. When the folder
// cannot be written nothing is touched. False, with a one-line reason naming the file, when the
// target does not hold the new text; nothing is left behind then.
bool writeFileAtomically(const std::string& path, const std::string& text, NewFileMode newFile,
                         std::string& failure);
