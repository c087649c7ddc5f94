#include "save/autosave_generations.h"

#include <filesystem>

#include "core/regular_file.h"
#include "core/text_reader.h"
#include "platform/file_edge.h"
#include "save/save_file.h"

namespace {

// What a slot's file holds, as bytes, and when it was written; none when there is no file or it
// is no file of text (a folder in its place, one too large to be a save).
struct Held {
    std::string text;
    std::optional<std::filesystem::file_time_type> written;
};

std::optional<Held> heldIn(const std::string& path)
{
    Held held;
    std::string why;
    if (readRegularFile(path, maxTextFileBytes, held.text, why) != FileRefusal::none) {
        return std::nullopt;
    }
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(pathFromText(path), failed);
    if (!failed) {
        held.written = written;
    }
    return held;
}

// One save moved down a generation: its bytes, and the time it was first written, which the
// list shows (the time of the move would tell the player nothing). A time that cannot be set
// leaves the move's: the save itself is whole either way.
bool moveDown(const Held& held, const std::string& path, std::string& failure)
{
    if (!writeSaveFile(path, held.text, failure)) {
        return false;
    }
    if (held.written) {
        std::error_code ignored;
        std::filesystem::last_write_time(pathFromText(path), *held.written, ignored);
    }
    return true;
}

}  // namespace

bool keepOlderAutosave(const std::string& folder, const std::optional<std::string>& own,
                       const std::string& replacement, std::string& failure)
{
    const std::optional<Held> newest = heldIn(slotFilePath(folder, autosaveSlot));
    if (!newest || newest->text == own || newest->text == replacement) {
        return true;
    }
    // The oldest moves first: a write that fails part way leaves one copy too many, never a
    // generation missing.
    for (int slot = slotCount - 1; slot > firstGenerationSlot; --slot) {
        if (const std::optional<Held> older = heldIn(slotFilePath(folder, slot - 1))) {
            if (!moveDown(*older, slotFilePath(folder, slot), failure)) {
                return false;
            }
        }
    }
    return moveDown(*newest, slotFilePath(folder, firstGenerationSlot), failure);
}
