// The desktop's saves to carry: files beside the saves.
#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "core/warning.h"
#include "platform/file_edge.h"
#include "play/carry_edge.h"
#include "play/carry_step.h"
#include "play/game.h"
#include "save/save_bundle.h"
#include "ui/carry_texts.h"

// The file goes into the folder chooseImportFile searches; on failure the reason comes straight
// from the atomic write.
bool deliverExport(const Game& game, const std::string& name, const std::string& text, std::string& failure)
{
    return writeFileAtomically(pathInFolder(game.saveFolder, name), text, NewFileMode::usual, failure);
}

void chooseImportFile(Game& game)
{
    const std::string path = newestExportFile(game.saveFolder);
    if (path.empty()) {
        game.notice.show(carryTextsFor(game.hud.language).noFileToImport, noticeFrames);
        return;
    }
    std::string text;
    std::string why;
    // A file longer than any file of saves is refused as such, unread.
    if (readRegularFile(path, longestSaveBundle, text, why) != FileRefusal::none) {
        // The path and the reason go to the warning, while the player sees only a short notice.
        warn("the saves were not imported: " + path + " cannot be read (" + why +
             "); the game's own saves are as they were");
        game.notice.show(textsFor(game.hud.language).notImportedNotice, noticeFrames);
        return;
    }
    // Only the bare file name is shown, passed through a filesystem path so UTF-8 survives on
    // Windows. offerImport copies the text before asking, so this local string may end here; no
    // save is written until the player answers yes.
    offerImport(game, textFromPath(pathFromText(path).filename()), text);
}
