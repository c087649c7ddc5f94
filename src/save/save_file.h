#pragma once
#include <string>
#include <string_view>

// What the one save slot holds: the hero's centre and hit points, the map code and both
// elves' corners and hit points. Nothing of walks, chases, timers or flags.
struct SaveData {
    int heroX = 300;
    int heroY = 300;
    std::string mapCode;  // only its first two characters are written
    int heroHitPoints = 10;
    int elfAX = 0;
    int elfAY = 0;
    int elfAHitPoints = 5;
    int elfBX = 0;
    int elfBY = 0;
    int elfBHitPoints = 5;
};

inline constexpr const char* saveFilePath = "data/save/save01.txt";
inline constexpr size_t savedMapCodeLength = 15;

// Ten tokens, each followed by one blank, no line break. The map code is its two first bytes
// back to back; a shorter code leaves zero bytes in their place, as the 16-byte field holds.
std::string formatSave(const SaveData& data);

// Reads the ten tokens in order into `data`. A token that does not match leaves its field as
// it was and the reading goes on; the map code is cleared first, so a missing word leaves it
// empty, and a longer word is cut at 15 characters (its tail is skipped with it).
void parseSave(std::string_view text, SaveData& data);

// Writes the slot, in the player's folder (playerFilePath). The new text goes to a file of this
// save's own beside the slot (made with the permissions of any new file) that then replaces it
// in one step (replaceFileAtomically), so a full disk, a crash, a
// kill mid-save or another copy of the game saving at the same time leaves the slot holding
// one whole save. When the folder cannot be written nothing is touched. Returns whether the
// slot now holds the new text; if not, `failure` says why in a few words.
bool writeSaveFile(const std::string& text, std::string& failure);

// The slot's whole text through readTextFile; false, with `text` untouched, when the slot
// cannot be read (a warning line then names it).
bool readSaveFile(std::string& text);
