/*
 * Turns a game's values into save text and back, names the slots' files, and sums up a slot for
 * the list. The tokens carry no names, so formatSave and parseSave agree by order alone and must
 * change together. readSlotSummary puts the parts in a row: it reads the file, parses and clamps
 * the numbers, asks whether the map reads, then looks in the same text for the quest.
 */
#include "save/save_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "core/text_reader.h"
#include "platform/file_edge.h"
#include "save/quest_save.h"

std::string formatSave(const SaveData& data)
{
    const auto number = [](int value) { return std::to_string(value) + ' '; };
    std::string text;
    text += number(data.heroX);
    text += number(data.heroY);
    if (data.mapCode.size() > 2) {
        text += data.mapCode.substr(0, savedMapCodeLength);
    } else {
        // Always two bytes: a code "a" goes out as 'a' and a zero byte, an empty one as two zero
        // bytes, so the word keeps its place among the tokens.
        text += data.mapCode.size() > 0 ? data.mapCode[0] : '\0';
        text += data.mapCode.size() > 1 ? data.mapCode[1] : '\0';
    }
    text += ' ';
    for (int value : {data.heroHitPoints, data.elfAX, data.elfAY, data.elfAHitPoints, data.elfBX, data.elfBY,
                      data.elfBHitPoints}) {
        text += number(value);
    }
    return text;
}

void parseSave(std::string_view text, SaveData& data)
{
    TextReader reader{text};
    reader.readInt(data.heroX);
    reader.readInt(data.heroY);
    data.mapCode.clear();
    // The whole word is one token: a longer one is cut at 15 characters, but its tail is
    // passed over, not read as the hit points, so the tokens after it keep their places.
    if (reader.readWord(data.mapCode, std::string::npos) && data.mapCode.size() > savedMapCodeLength) {
        data.mapCode.resize(savedMapCodeLength);
    }
    for (int* field : {&data.heroHitPoints, &data.elfAX, &data.elfAY, &data.elfAHitPoints, &data.elfBX,
                       &data.elfBY, &data.elfBHitPoints}) {
        reader.readInt(*field);
    }
}

void holdWithinReach(SaveData& data)
{
    // Clamped, not refused: 2000000000 becomes 1048576. The map code is no number and stays as
    // read.
    for (int* field : {&data.heroX, &data.heroY, &data.heroHitPoints, &data.elfAX, &data.elfAY, &data.elfAHitPoints,
                       &data.elfBX, &data.elfBY, &data.elfBHitPoints}) {
        *field = std::clamp(*field, -saveNumberReach, saveNumberReach);
    }
}

bool writeSaveFile(const std::string& path, const std::string& text, std::string& failure)
{
    return writeFileAtomically(path, text, NewFileMode::usual, failure);
}

bool readSaveFile(const std::string& path, std::string& text)
{
    return readTextFile(path, text);
}

std::string slotFileName(int slot)
{
    if (slot == autosaveSlot) {
        return "autosave.txt";
    }
    // Slots 4 and 5 become "autosave1.txt" and "autosave2.txt". This must come before the last
    // return, which makes a single digit of the slot and suits 1 to 3.
    if (slot >= firstGenerationSlot) {
        return "autosave" + std::to_string(slot - firstGenerationSlot + 1) + ".txt";
    }
    return std::string("save0") + static_cast<char>('0' + slot) + ".txt";
}

std::string slotFilePath(const std::string& folder, int slot)
{
    return pathInFolder(folder, slotFileName(slot));
}

SlotSummary readSlotSummary(const std::string& path, bool (*mapReadable)(const std::string& code))
{
    SlotSummary summary;
    // No file (or no folder) there: an empty slot, whatever kind of nothing it is.
    struct stat status {};
    // A failure for another reason is not taken for an empty slot here; the read below decides.
    if (statPath(path, status) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        return summary;
    }
    std::string text;
    const FileRefusal refusal = readRegularFile(path, maxTextFileBytes, text, summary.why);
    if (refusal == FileRefusal::missing) {
        return summary;
    }
    // Damaged from here until the map check passes, so each early return below reports it without
    // setting the state again.
    summary.state = SlotSummary::State::damaged;
    if (statPath(path, status) == 0) {
        summary.written = status.st_mtime;
    }
    if (refusal != FileRefusal::none) {
        summary.why = "cannot read " + path + ": " + summary.why;
        return summary;
    }
    parseSave(text, summary.data);
    holdWithinReach(summary.data);
    if (!mapReadable(summary.data.mapCode)) {
        std::string shown = summary.data.mapCode;
        for (char& c : shown) {
            c = c < ' ' || c > '~' ? '?' : c;  // bytes a terminal would act on are not echoed
        }
        summary.why = path + " names map \"" + shown + "\", which cannot be read as a map";
        return summary;
    }
    summary.why.clear();
    summary.state = SlotSummary::State::used;
    Quest quest;
    std::string fault;
    // A quest line that does not read does not damage the slot: `fault` is dropped and the slot
    // merely counts as not ended.
    summary.ended = parseQuestLine(text, quest, fault) && quest.sealOpened;
    return summary;
}
