/*
 * Packs the saves into one text file and unpacks them, and names and finds such files. Reading
 * walks the text with one position: nextLine takes an entry's line, then parseSaveBundle jumps
 * over as many bytes as it states, so a line break or the word "end" inside a save is not taken
 * for part of the layout. The entries gather in a local bundle that is handed over only once the
 * last line's checksum matches.
 */
#include "save/save_bundle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/file_edge.h"

namespace {

constexpr std::string_view header = "quendrath saves 1\n";

std::uint32_t checksumOf(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Plain char may be signed: without the cast a byte above 127 would change the high bits
        // too and give another sum. The multiplication relies on unsigned wrapping at 32 bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string hex(std::uint32_t value)
{
    char text[9];
    // Always eight digits, leading zeros kept, since the reader compares the checksum as text.
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

// The next line without its end, moving `at` past it; false at the end of the text.
bool nextLine(std::string_view text, size_t& at, std::string_view& line)
{
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
        return false;
    }
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
}

int slotNamed(std::string_view name)
{
    // Only the autosave and the player's slots, 0 to 3: the name of an older generation, such as
    // "autosave1.txt", gives -1.
    for (int slot = 0; slot <= playerSlotCount; ++slot) {
        if (name == slotFileName(slot)) {
            return slot;
        }
    }
    return -1;
}

}  // namespace

int savesIn(const SaveBundle& bundle)
{
    return static_cast<int>(std::count_if(bundle.slots.begin(), bundle.slots.end(),
                                          [](const std::optional<std::string>& save) { return save.has_value(); }));
}

std::string formatSaveBundle(const SaveBundle& bundle)
{
    std::string text(header);
    for (int slot = 0; slot <= playerSlotCount; ++slot) {
        if (const auto& save = bundle.slots[static_cast<size_t>(slot)]) {
            // The break after the save is not counted in its length; the reader looks for it at
            // exactly that place.
            text += slotFileName(slot) + " " + std::to_string(save->size()) + "\n" + *save + "\n";
        }
    }
    return text + "end " + hex(checksumOf(text)) + "\n";
}

bool parseSaveBundle(std::string_view text, SaveBundle& bundle, std::string& why)
{
    if (text.substr(0, header.size()) != header) {
        why = "it is not a file of Quendrath's saves";
        return false;
    }
    SaveBundle read;
    size_t at = header.size();
    std::string_view line;
    while (nextLine(text, at, line)) {
        if (line.substr(0, 4) == "end ") {
            if (at != text.size()) {
                why = "something follows its end";
                return false;
            }
            // `at` stands past the last line's break, so taking off the line and that break gives
            // where the line starts: with `at` 100 and the 12 characters of "end 8c4f03a1" the sum
            // covers the first 87 bytes.
            if (line.substr(4) != hex(checksumOf(text.substr(0, at - line.size() - 1)))) {
                why = "its checksum does not match: it was changed or damaged";
                return false;
            }
            bundle = read;
            return true;
        }
        const size_t space = line.find(' ');
        const int slot = space == std::string_view::npos ? -1 : slotNamed(line.substr(0, space));
        size_t length = 0;
        const std::string_view digits = line.substr(space == std::string_view::npos ? line.size() : space + 1);
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        if (slot < 0 || digits.empty() || parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) {
            why = "a line of it names no slot";
            return false;
        }
        if (read.slots[static_cast<size_t>(slot)]) {
            why = "it names " + slotFileName(slot) + " twice";
            return false;
        }
        // The order matters: the cap keeps length + 1 from overflowing, and the second test keeps
        // text[at + length] inside the text.
        if (length > longestBundledSave || length + 1 > text.size() - at || text[at + length] != '\n') {
            why = "it is cut short or its " + slotFileName(slot) + " is damaged";
            return false;
        }
        read.slots[static_cast<size_t>(slot)] = std::string(text.substr(at, length));
        at += length + 1;
    }
    why = "it is cut short: its end is missing";
    return false;
}

std::string exportFileName(const std::tm& when)
{
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &when);
    return std::string("quendrath-saves-") + stamp + ".txt";
}

bool isExportFileName(std::string_view name)
{
    constexpr std::string_view start = "quendrath-saves";
    constexpr std::string_view end = ".txt";
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    // The size check comes first so that the two ends cannot overlap and the subtraction cannot
    // wrap; the shortest name taken is "quendrath-saves.txt", 15 + 4 characters.
    return name.size() >= start.size() + end.size() && sameLetters(name.substr(0, start.size()), start) &&
           sameLetters(name.substr(name.size() - end.size()), end);
}

std::string newestExportFile(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(pathFromText(folder), error);
    if (error) {
        return {};
    }
    std::string newest;
    std::filesystem::file_time_type newestTime{};
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = textFromPath(entry.path().filename());
        std::error_code ignored;
        if (!isExportFileName(name) || !entry.is_regular_file(ignored)) {
            continue;
        }
        const std::filesystem::file_time_type time = entry.last_write_time(ignored);
        if (ignored) {
            continue;
        }
        // The first file is taken whatever its time, since that may lie before the clock's epoch,
        // where newestTime starts. On a tie the later name wins, which for two exported names is
        // the later stamp.
        if (newest.empty() || time > newestTime || (time == newestTime && name > newest)) {
            newest = name;
            newestTime = time;
        }
    }
    return newest.empty() ? newest : pathInFolder(folder, newest);
}
