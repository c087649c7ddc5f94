#include "save/autosave_generations.h"

#include "core/regular_file.h"
#include "core/text_reader.h"
#include "save/save_file.h"

namespace {

// What a slot's file holds, as bytes; none when there is no file or it is no file of text
// (a folder in its place, one too large to be a save).
std::optional<std::string> textOf(const std::string& path)
{
    std::string text;
    std::string why;
    if (readRegularFile(path, maxTextFileBytes, text, why) != FileRefusal::none) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool keepOlderAutosave(const std::string& folder, const std::optional<std::string>& own,
                       const std::string& replacement, std::string& failure)
{
    const std::optional<std::string> newest = textOf(slotFilePath(folder, autosaveSlot));
    if (!newest || newest == own || *newest == replacement) {
        return true;
    }
    // The oldest moves first: a write that fails part way leaves one copy too many, never a
    // generation missing.
    for (int slot = slotCount - 1; slot > firstGenerationSlot; --slot) {
        if (const std::optional<std::string> older = textOf(slotFilePath(folder, slot - 1))) {
            if (!writeSaveFile(slotFilePath(folder, slot), *older, failure)) {
                return false;
            }
        }
    }
    return writeSaveFile(slotFilePath(folder, firstGenerationSlot), *newest, failure);
}
