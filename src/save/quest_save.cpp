/*
 * Turns a Quest into the single line that follows the tokens in a save, and reads such a line
 * back. Writing and reading share questWord, questFormat and letterOf, so a change to one of them
 * changes both directions at once. On the way in, the small readers only answer whether their
 * piece reads; parseQuestLine gathers the values in a Quest of its own, names the field that
 * failed, and hands the whole over only after the last field has read.
 */
#include "save/quest_save.h"

#include <charconv>
#include <vector>

namespace {

constexpr const char* questWord = "quest";
constexpr const char* questFormat = "1";

char letterOf(Item item)
{
    switch (item) {
    case Item::potion: return 'p';
    case Item::leftSealHalf: return 'l';
    case Item::rightSealHalf: return 'r';
    }
    return '?';
}

bool itemOfLetter(char letter, Item& item)
{
    // Searching with letterOf keeps one table for both directions. An Item left out of this list
    // would still be written, but its letter would not read back.
    for (Item i : {Item::potion, Item::leftSealHalf, Item::rightSealHalf}) {
        if (letterOf(i) == letter) {
            item = i;
            return true;
        }
    }
    return false;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    size_t begin = 0;
    // The <= lets a trailing separator yield a last empty part: "02:" gives "02" and "", and an
    // empty text gives one empty part. The parts are views into the text and live only as long as
    // it does.
    while (begin <= text.size()) {
        const size_t end = text.find(separator, begin);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        parts.push_back(text.substr(begin, stop - begin));
        begin = stop + 1;
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> found;
    size_t k = 0;
    while (k < line.size()) {
        // A carriage return counts as a blank, so a line ending in \r\n gives the same words.
        while (k < line.size() && (line[k] == ' ' || line[k] == '\t' || line[k] == '\r')) {
            ++k;
        }
        const size_t start = k;
        while (k < line.size() && line[k] != ' ' && line[k] != '\t' && line[k] != '\r') {
            ++k;
        }
        if (k > start) {
            found.push_back(line.substr(start, k - start));
        }
    }
    return found;
}

// A whole number of digits only, within [low, high].
bool readNumber(std::string_view text, int low, int high, int& value)
{
    int read = 0;
    // from_chars stops at the first character it cannot use, so the end check refuses "12x", and a
    // number too large for int comes back as an error. `value` is written only on success.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text[0] == '+' || read < low ||
        read > high) {
        return false;
    }
    value = read;
    return true;
}

bool readTaken(std::string_view text, std::vector<TakenThing>& taken)
{
    // formatQuestLine writes "taken=" with nothing behind it when nothing was taken; split would
    // make one empty entry of that, which the check for three parts refuses.
    if (text.empty()) {
        return true;
    }
    for (std::string_view entry : split(text, ',')) {
        const auto parts = split(entry, ':');
        TakenThing thing;
        if (parts.size() != 3 || parts[0].empty() || parts[0].size() > 15) {
            return false;
        }
        for (char c : parts[0]) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
                return false;
            }
        }
        thing.mapCode = std::string(parts[0]);
        if (!readNumber(parts[1], 0, 99, thing.cell.column) || !readNumber(parts[2], 0, 99, thing.cell.row)) {
            return false;
        }
        // Entries before a bad one stay in `taken`; the caller drops its whole Quest on false.
        taken.push_back(thing);
    }
    return true;
}

// 2^30 is about half of the largest 32-bit int, so a loaded count can still grow a long way before
// it overflows: as frames at 60 a second it is some 207 days of play.
constexpr int largestCount = 1 << 30;

}  // namespace

std::string formatQuestLine(const Quest& quest)
{
    if (quest.untouched()) {
        return {};
    }
    // formatSave ends without a line break, so this line brings its own; parseQuestLine finds the
    // quest by that first break.
    std::string line = std::string("\n") + questWord + " " + questFormat + " items=";
    for (Item item : quest.carried) {
        line += letterOf(item);
    }
    line += " taken=";
    for (size_t k = 0; k < quest.taken.size(); ++k) {
        const TakenThing& thing = quest.taken[k];
        line += (k > 0 ? "," : "") + thing.mapCode + ":" + std::to_string(thing.cell.column) + ":" +
                std::to_string(thing.cell.row);
    }
    line += std::string(" opened=") + (quest.sealOpened ? "1" : "0");
    line += " blows=" + std::to_string(quest.blowsTaken);
    line += " drunk=" + std::to_string(quest.potionsDrunk);
    line += " frames=" + std::to_string(quest.framesPlayed);
    return line + "\n";
}

bool parseQuestLine(std::string_view saveText, Quest& quest, std::string& fault)
{
    // Reset first, so every return before the final assignment leaves a new game's quest.
    quest = Quest{};
    fault.clear();
    const size_t lineBreak = saveText.find('\n');
    if (lineBreak == std::string_view::npos) {
        return true;
    }
    std::string_view rest = saveText.substr(lineBreak + 1);
    if (rest.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return true;  // line breaks alone: nothing was added
    }
    const size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    if (end != std::string_view::npos && words(rest.substr(end + 1)).size() > 0) {
        fault = "it goes on after the quest's line";
        return false;
    }
    const auto fields = words(line);
    if (fields.size() < 2 || fields[0] != questWord) {
        fault = "the line after the hero and the elves is not the quest's";
        return false;
    }
    if (fields[1] != questFormat) {
        fault = "its quest line is of a later kind (" + std::string(fields[1].substr(0, 8)) + ")";
        return false;
    }
    Quest read;
    for (size_t k = 2; k < fields.size(); ++k) {
        const std::string_view field = fields[k];
        const size_t equals = field.find('=');
        const std::string_view key = field.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : field.substr(equals + 1);
        bool ok = equals != std::string_view::npos;
        // A field without '=' fails here, before its key is compared; a key that matches no branch
        // leaves `ok` true.
        if (!ok) {
        } else if (key == "items") {
            ok = static_cast<int>(value.size()) <= inventoryCells;
            for (size_t i = 0; ok && i < value.size(); ++i) {
                Item item = Item::potion;
                ok = itemOfLetter(value[i], item);
                read.carried.push_back(item);
            }
        } else if (key == "taken") {
            ok = readTaken(value, read.taken);
        } else if (key == "opened") {
            int opened = 0;
            ok = readNumber(value, 0, 1, opened);
            read.sealOpened = opened == 1;
        } else if (key == "blows") {
            ok = readNumber(value, 0, largestCount, read.blowsTaken);
        } else if (key == "drunk") {
            ok = readNumber(value, 0, largestCount, read.potionsDrunk);
        } else if (key == "frames") {
            ok = readNumber(value, 0, largestCount, read.framesPlayed);
        }
        if (!ok) {
            std::string shown(field.substr(0, 40));
            for (char& c : shown) {
                c = c < ' ' || c > '~' ? '?' : c;
            }
            fault = "its quest field \"" + shown + "\" does not read";
            return false;
        }
    }
    quest = read;
    return true;
}
