#include "platform/file_edge.h"
#include "play/save_step.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "play/game.h"
#include "play/play_pictures.h"
#include "core/warning.h"
#include "save/autosave_generations.h"
#include "save/lasting_storage.h"
#include "save/quest_save.h"
#include "save/save_file.h"
#include "ui/texts.h"

SaveData captureSave(const Game& game)
{
    SaveData data;
    data.heroX = game.hero.centreX();
    data.heroY = game.hero.centreY();
    data.mapCode = game.world.code.text();
    data.heroHitPoints = game.hero.hitPoints;
    data.elfAX = game.elfA.x;
    data.elfAY = game.elfA.y;
    data.elfAHitPoints = game.elfA.hitPoints;
    data.elfBX = game.elfB.x;
    data.elfBY = game.elfB.y;
    data.elfBHitPoints = game.elfB.hitPoints;
    return data;
}

namespace {

std::string printable(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return text;
}

}  // namespace

namespace {

// A failed save is worth a report: the line names the replay of the game it happened in.
std::string replayNamed(const Game& game)
{
    return game.replay.mode == ReplaySession::Mode::recording ? " (this game's replay: " + game.replay.path + ")" : "";
}

}  // namespace

namespace {

// The text Save writes of the game: the ten tokens, then the quest's line where their reader
// stops. None, with a warning line, for a game whose save could not be loaded: a code that
// would come back as another map's, or a map that does not read, would make a save that Load
// refuses or misreads, and no save is better than one that cannot be loaded.
std::optional<std::string> saveText(const Game& game)
{
    const SaveData data = captureSave(game);
    const std::string text = formatSave(data) + formatQuestLine(game.quest);
    SaveData readBack;
    parseSave(text, readBack);
    if (std::string(readBack.mapCode.c_str()) != data.mapCode || !mapReadable(data.mapCode)) {
        warn("the game was not saved: its map \"" + printable(data.mapCode) + "\" (" + mapFilePath(printable(data.mapCode)) +
             ") cannot be read, and a save naming it could not be loaded" + replayNamed(game));
        return std::nullopt;
    }
    return text;
}

bool writeSlot(const Game& game, int slot, const std::string& text)
{
    std::string failure;
    if (!writeSaveFile(slotFilePath(game.saveFolder, slot), text, failure)) {
        warn("the game was not saved: " + failure + replayNamed(game));
        return false;
    }
    keepWrites();
    return true;
}

}  // namespace

bool saveGame(const Game& game, int slot)
{
    const std::optional<std::string> text = saveText(game);
    return text && writeSlot(game, slot, *text);
}

namespace {

void showSaveNotice(Game& game, bool saved)
{
    const Texts& texts = textsFor(game.hud.language);
    game.notice.show(saved ? texts.savedNotice : texts.notSavedNotice, noticeFrames);
}

}  // namespace

void saveFromPauseMenu(Game& game, int slot)
{
    if (!saveGame(game, slot)) {
        showSaveNotice(game, false);
        return;
    }
    // Said to be kept only once it lasts: in a browser that comes a few frames later.
    const Keeping keeping = writesKept();
    game.saveBeingKept = keeping == Keeping::pending;
    if (!game.saveBeingKept) {
        showSaveNotice(game, keeping == Keeping::kept);
    }
}

namespace {

// The autosave written over only once the play it holds is kept, when this game does not carry
// it on (the game was loaded from another save, or is a new one): never is newer play lost to
// an older game.
bool writeAutosave(Game& game)
{
    const std::optional<std::string> text = saveText(game);
    if (!text) {
        return false;
    }
    std::string failure;
    if (!keepOlderAutosave(game.saveFolder, game.ownAutosave, *text, failure)) {
        warn("the game was not autosaved: the autosave there holds other play, which could not be kept as an older "
             "autosave: " + failure + replayNamed(game));
        return false;
    }
    if (!writeSlot(game, autosaveSlot, *text)) {
        return false;
    }
    game.ownAutosave = *text;
    return true;
}

}  // namespace

bool autosave(Game& game)
{
    if (writeAutosave(game)) {
        // Silent when kept, as ever; a browser that refuses to store it is told of later.
        game.autosaveBeingKept = writesKept() == Keeping::pending;
        if (writesKept() == Keeping::refused) {
            showSaveNotice(game, false);
        }
        return true;
    }
    showSaveNotice(game, false);
    return false;
}

void noticeWhatWasStored(Game& game)
{
    if (!game.saveBeingKept && !game.autosaveBeingKept) {
        return;
    }
    const Keeping keeping = writesKept();
    if (keeping == Keeping::pending) {
        return;
    }
    if (game.saveBeingKept || keeping == Keeping::refused) {
        showSaveNotice(game, keeping == Keeping::kept);
    }
    game.saveBeingKept = false;
    game.autosaveBeingKept = false;
}

namespace {

// Only a game in play has something to keep: the menu has none yet, and after a defeat the
// autosave of the last portal is worth more than a hero with no hit points.
bool gameWorthKeeping(const Game& game)
{
    return game.state.playing();
}

}  // namespace

void autosaveOnLeaving(Game& game)
{
    if (!game.state.running && gameWorthKeeping(game) && !game.autosavedOnLeaving) {
        game.autosavedOnLeaving = true;
        autosave(game);
    }
}

void autosaveOnHiding(Game& game)
{
    if (game.state.running && gameWorthKeeping(game)) {
        autosave(game);
    }
}

bool applySave(Game& game, std::string_view text)
{
    // A save is laid over the world, the hero and the elves as play's start makes them.
    makePlayPicturesForPlay(game);
    // A token that does not read keeps the game's own value, except the hero's position: a
    // save whose position is not a number puts the hero on its start, inside the map.
    SaveData data = captureSave(game);
    data.heroX = heroStartX;
    data.heroY = heroStartY;
    parseSave(text, data);
    holdWithinReach(data);

    // The map first, and only if it reads: otherwise nothing at all has changed.
    if (!warpToMap(game.world, data.mapCode)) {
        return false;
    }
    // A save may hold other hit points than 0 to 10: below 0 the hero does not fall (only
    // exactly 0 ends the game, as the rules intend, and an edited save may count on it), above
    // 10 it takes more blows. Taken as they stand, and said.
    if (data.heroHitPoints < 0 || data.heroHitPoints > fullHitPoints) {
        warn("the loaded game's hero has " + std::to_string(data.heroHitPoints) + " hit points, outside 0 to " +
             std::to_string(fullHitPoints) + "; they are kept as they stand");
    }
    game.hero.placeAt(data.heroX, data.heroY);
    game.hero.hitPoints = data.heroHitPoints;
    game.elfA.hitPoints = data.elfAHitPoints;
    game.elfB.hitPoints = data.elfBHitPoints;
    game.elfA.placeAt(data.elfAX, data.elfAY);
    game.elfB.placeAt(data.elfBX, data.elfBY);
    // A quest line that does not read costs the quest, never the save.
    std::string fault;
    if (!parseQuestLine(text, game.quest, fault)) {
        warn("the save's quest is left out, loaded as a new game's: " + fault);
    }
    return true;
}

bool loadGame(Game& game, int slot)
{
    std::string text;
    if (!readSaveFile(slotFilePath(game.saveFolder, slot), text) || !applySave(game, text)) {
        return false;
    }
    // The game carries this save on: its autosave may write over it where it lies.
    game.ownAutosave = text;
    return true;
}

void readSlotSummaries(const Game& game, SlotSummary (&summaries)[slotCount])
{
    for (int slot = autosaveSlot; slot < slotCount; ++slot) {
        summaries[slot] = readSlotSummary(slotFilePath(game.saveFolder, slot), mapReadable);
        if (summaries[slot].state == SlotSummary::State::damaged) {
            warnOnce("save slot cannot be loaded: " + summaries[slot].why);
        }
    }
}

bool anySlotPresent(const Game& game)
{
    std::error_code ignored;
    for (int slot = autosaveSlot; slot < slotCount; ++slot) {
        if (std::filesystem::exists(pathFromText(slotFilePath(game.saveFolder, slot)), ignored)) {
            return true;
        }
    }
    return false;
}

std::string shownSaveFolder(const std::string& folder, const std::string& workingFolder, const char* home)
{
    namespace fs = std::filesystem;
    fs::path path = pathFromText(folder);
    if (path.is_relative()) {
        path = pathFromText(workingFolder) / path;
    }
    std::string shown = textFromPath(path.lexically_normal());
    while (shown.size() > 1 && shown.back() == '/') {
        shown.pop_back();
    }
    std::string base = home != nullptr ? std::string(home) : std::string();
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    if (base.size() > 1 && base.front() == '/' && shown.compare(0, base.size(), base) == 0 &&
        (shown.size() == base.size() || shown[base.size()] == '/')) {
        shown.replace(0, base.size(), "~");
    }
    return shown;
}
