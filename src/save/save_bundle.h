#pragma once
#include <array>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "save/save_file.h"

// The three slots and the autosave as one small text file a player can take to another
// browser or machine (Export), and read back there (Import):
//
//   quendrath saves 1
//   autosave.txt 34
//   <the slot's 34 bytes>
//   save02.txt 34
//   <its bytes>
//   end 8c4f03a1
//
// One entry per slot that holds a save, each its file's name, its length in bytes, and the
// bytes as they are on the disk; an empty slot has none. The last line is a checksum (32-bit
// FNV-1a, hexadecimal) of everything before it, so a file cut short, mangled by a mail
// program or edited by hand is found out before anything of the player's is touched.
struct SaveBundle {
    std::array<std::optional<std::string>, playerSlotCount + 1> slots;  // index = slot, 0 the autosave
};

// A save's text is never longer than this; a longer entry is no save of the game's.
inline constexpr size_t longestBundledSave = 4096;

// The largest file Import reads: every entry at its longest with room to spare. A larger file
// is no file of saves, and is not read whole (a film picked by mistake).
inline constexpr size_t longestSaveBundle = 32 * 1024;

// The slots a bundle holds a save for.
int savesIn(const SaveBundle& bundle);

std::string formatSaveBundle(const SaveBundle& bundle);

// The bundle a file holds; false, with `why` saying in a few words what is wrong, when the file
// is not one of ours whole: a line out of place, a length past the end, a slot named twice, the
// checksum not matching. `bundle` is written only on success.
bool parseSaveBundle(std::string_view text, SaveBundle& bundle, std::string& why);

// The name Export gives its file, from the local time it was made:
// quendrath-saves-2026-12-19_14-55-00.txt (the screenshots' stamp).
std::string exportFileName(const std::tm& when);

// Whether a file's name is one Export gives, or a copy of one as browsers and file managers
// name them ("quendrath-saves (1).txt", "quendrath-saves-2026-12-19_14-55-00 (copy).txt"):
// "quendrath-saves" at the start, ".txt" at the end, either case.
bool isExportFileName(std::string_view name);

// The file Import takes on the desktop: of the regular files in `folder` with an export's
// name, the one changed last (a file just copied in, or the latest export); among files of
// the same time, the last by name. Empty when there is none, or the folder cannot be read.
std::string newestExportFile(const std::string& folder);
