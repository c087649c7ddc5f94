#pragma once
#include <string>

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
void parseSave(const std::string& text, SaveData& data);

// Writes the slot. The new text goes to a file beside the slot that is then renamed over it,
// so a full disk, a crash or a kill mid-save leaves the previous save whole. When the folder
// cannot be written nothing is touched. Returns whether the slot now holds the new text.
bool writeSaveFile(const std::string& text);

// The slot's whole text; false, with `text` untouched, when the slot does not open.
bool readSaveFile(std::string& text);
