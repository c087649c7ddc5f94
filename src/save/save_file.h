#pragma once
#include <ctime>
#include <string>
#include <string_view>

// What a save slot holds: the hero's centre and hit points, the map code and both elves'
// corners and hit points. Nothing of walks, chases, timers or flags.
struct SaveData {
    int heroX = 300;
    int heroY = 300;
    std::string mapCode;
    int heroHitPoints = 10;
    int elfAX = 0;
    int elfAY = 0;
    int elfAHitPoints = 5;
    int elfBX = 0;
    int elfBY = 0;
    int elfBHitPoints = 5;
};

inline constexpr size_t savedMapCodeLength = 15;

// The player's three slots and the autosave, all in one folder and one format. Slot 0 is the
// autosave, which only the game writes (at a portal and on leaving play); 1 to 3 are the
// player's, written only when the player picks them.
inline constexpr int autosaveSlot = 0;
inline constexpr int playerSlotCount = 3;
inline constexpr const char* defaultSaveFolder = "data/save";

// The autosave's two older generations, numbered after the player's slots so that the slot
// list and Load take them as they take a slot. Only the autosave's own step writes them: what
// the autosave held moves down to them before a game that did not come from it writes over it.
inline constexpr int autosaveGenerations = 2;
inline constexpr int firstGenerationSlot = playerSlotCount + 1;
inline constexpr int slotCount = firstGenerationSlot + autosaveGenerations;  // every file of the folder

// The autosave or one of its generations: the game's own, never the player's.
constexpr bool isAutosave(int slot)
{
    return slot == autosaveSlot || (slot >= firstGenerationSlot && slot < slotCount);
}

// "autosave.txt", "save01.txt", "save02.txt", "save03.txt", then the generations,
// "autosave1.txt" (the newer) and "autosave2.txt".
std::string slotFileName(int slot);
std::string slotFilePath(const std::string& folder, int slot);

// Ten tokens, each followed by one blank, no line break. A map code of two characters (every
// map the game ships and every warp target) is its two bytes back to back, a shorter one has
// zero bytes in place of the missing characters, as the 16-byte field holds them; a longer
// code (a map of the player's own) is written whole, so that the save names the map it was
// made on instead of another.
std::string formatSave(const SaveData& data);

// Reads the ten tokens in order into `data`. A token that does not match leaves its field as
// it was and the reading goes on; the map code is cleared first, so a missing word leaves it
// empty, and a longer word is cut at 15 characters (its tail is skipped with it).
void parseSave(std::string_view text, SaveData& data);

// The reader tests no ranges, but positions feed sums like x + w and x - w / 2 and hit points
// are counted down: a hand-edited value near the ends of int would overflow them. A million is
// as far off screen, or as many hit points, as any larger number, so every number of a save is
// held within it, by Load and by the slot list alike: the list shows what Load would take.
inline constexpr int saveNumberReach = 1 << 20;
void holdWithinReach(SaveData& data);

// Writes one slot's file; every slot and the autosave go through here, and through the game's
// one writer of the player's files (writeFileAtomically): a whole save or the old one, never a
// mix or none, and a slot that is a link to a file kept elsewhere stays a link, the file it
// leads to taking the new save. A new slot gets the permissions of any new file. Returns
// whether the slot now holds the new text; if not, `failure` says why in a few words.
bool writeSaveFile(const std::string& path, const std::string& text, std::string& failure);

// A slot's whole text through readTextFile; false, with `text` untouched, when the slot
// cannot be read (a warning line then names it).
bool readSaveFile(const std::string& path, std::string& text);

// What the slot list shows of one slot, read without a word on standard error for an empty
// slot. Damaged: the file is there but cannot be read (not a regular file, too large), or the
// map it names cannot be read, so loading it would have nowhere to put the hero.
struct SlotSummary {
    enum class State { empty, used, damaged };
    State state = State::empty;
    SaveData data;
    std::time_t written = 0;  // the file's modification time
    std::string why;          // for a damaged slot: what is wrong, for the warning line
    bool ended = false;       // the game it holds reached the ending
};

// `mapReadable` answers whether the map of a code reads; the caller gives the world's answer.
SlotSummary readSlotSummary(const std::string& path, bool (*mapReadable)(const std::string& code));
