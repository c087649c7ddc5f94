#include "play/carry_step.h"

#include <filesystem>

#include "core/warning.h"
#include "platform/file_edge.h"
#include "play/game.h"
#include "save/lasting_storage.h"
#include "save/save_bundle.h"
#include "ui/texts.h"
#include "world/world.h"

std::string exportSaves(const Game& game)
{
    SaveBundle bundle;
    std::error_code ignored;
    for (int slot = autosaveSlot; slot <= playerSlotCount; ++slot) {
        const std::string path = slotFilePath(game.saveFolder, slot);
        std::string text;
        if (std::filesystem::exists(pathFromText(path), ignored) && readSaveFile(path, text)) {
            bundle.slots[static_cast<size_t>(slot)] = text;
        }
    }
    return formatSaveBundle(bundle);
}

namespace {

void refuse(Game& game, const std::string& why)
{
    warn("the saves were not imported: " + why + "; the game's own saves are as they were");
    game.notice.show(textsFor(game.hud.language).notImportedNotice, noticeFrames);
}

}  // namespace

bool importSaves(Game& game, std::string_view text)
{
    SaveBundle bundle;
    std::string why;
    if (!parseSaveBundle(text, bundle, why)) {
        refuse(game, "the file is damaged: " + why);
        return false;
    }
    // Every save must load here, or none is taken: a map of the other machine's own, say.
    for (int slot = autosaveSlot; slot <= playerSlotCount; ++slot) {
        if (const auto& save = bundle.slots[static_cast<size_t>(slot)]) {
            SaveData data;
            parseSave(*save, data);
            if (!mapReadable(data.mapCode)) {
                refuse(game, "its " + slotFileName(slot) + " names a map this game cannot read");
                return false;
            }
        }
    }
    for (int slot = autosaveSlot; slot <= playerSlotCount; ++slot) {
        const std::string path = slotFilePath(game.saveFolder, slot);
        if (const auto& save = bundle.slots[static_cast<size_t>(slot)]) {
            std::string failure;
            if (!writeSaveFile(path, *save, failure)) {
                refuse(game, slotFileName(slot) + " could not be written (" + failure + ")");
                return false;
            }
        } else {
            removeFile(path);
        }
    }
    keepWrites();
    game.notice.show(textsFor(game.hud.language).importedNotice, noticeFrames);
    return true;
}
