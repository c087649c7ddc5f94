#include "play/carry_step.h"

#include <SDL_rect.h>

#include <ctime>
#include <filesystem>

#include "core/local_time.h"
#include "core/warning.h"
#include "platform/file_edge.h"
#include "play/carry_edge.h"
#include "play/game.h"
#include "play/save_step.h"
#include "play/slots_step.h"
#include "save/autosave_generations.h"
#include "save/lasting_storage.h"
#include "save/save_bundle.h"
#include "ui/carry_texts.h"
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

// The file's bundle when every save of it could go in here: whole, and each save on a map this
// game reads; otherwise refused (`why`), nothing touched.
bool readableBundle(std::string_view text, SaveBundle& bundle, std::string& why)
{
    if (text.size() > longestSaveBundle) {
        why = "the file is damaged: it is far longer than a file of saves";
        return false;
    }
    if (!parseSaveBundle(text, bundle, why)) {
        why = "the file is damaged: " + why;
        return false;
    }
    // Every save must load here, or none is taken: a map of the other machine's own, say.
    for (int slot = autosaveSlot; slot <= playerSlotCount; ++slot) {
        if (const auto& save = bundle.slots[static_cast<size_t>(slot)]) {
            SaveData data;
            parseSave(*save, data);
            if (!mapReadable(data.mapCode)) {
                why = "its " + slotFileName(slot) + " names a map this game cannot read";
                return false;
            }
        }
    }
    return true;
}

// Whether a menu that offers Export and Import is on screen: the main menu, the pause menu,
// the game-over screen.
bool inCarryMenu(const Game& game)
{
    const GameState& state = game.state;
    return state.inTitle() || (state.playing() && state.paused) || state.gameOver();
}

// "It holds: the autosave, slots 1, 3"
std::string holdsLine(const SaveBundle& bundle, const CarryTexts& texts)
{
    std::string line = texts.holdsPrefix;
    if (bundle.slots[autosaveSlot]) {
        line += texts.autosaveWord;
    }
    std::string slots;
    int count = 0;
    for (int slot = 1; slot <= playerSlotCount; ++slot) {
        if (bundle.slots[static_cast<size_t>(slot)]) {
            slots += (count++ > 0 ? ", " : "") + std::to_string(slot);
        }
    }
    if (count > 0) {
        line += std::string(bundle.slots[autosaveSlot] ? ", " : "") + (count > 1 ? texts.slotsWord : texts.slotWord) + slots;
    }
    return line;
}

// The menu the question was asked over, back as it was (the Load list read anew).
void returnToAskingMenu(Game& game)
{
    const CarryPlace from = game.carry.askedFrom;
    game.carry.askedFrom = CarryPlace::none;
    if (!inCarryMenu(game)) {
        return;
    }
    if (from == CarryPlace::settingsPanel) {
        game.state.settingsOpen = true;
        game.settingsPanel.selected = importEntry;
    } else if (from == CarryPlace::loadList) {
        openSlotList(game, SlotListMode::load);
        game.slotList.focused = game.slotList.rowCount + static_cast<int>(CarryEntry::importSaves);
    }
}

}  // namespace

bool importSaves(Game& game, std::string_view text)
{
    SaveBundle bundle;
    std::string why;
    if (!readableBundle(text, bundle, why)) {
        refuse(game, why);
        return false;
    }
    // The autosave here, written over or emptied, is play of this machine's own: it is kept as
    // the newest older autosave, as before any autosave of other play.
    std::string kept;
    if (!keepOlderAutosave(game.saveFolder, std::nullopt, bundle.slots[autosaveSlot].value_or(std::string()), kept)) {
        refuse(game, "the autosave here could not be kept as an older autosave (" + kept + ")");
        return false;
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

void exportFromMenu(Game& game)
{
    const CarryTexts& texts = carryTextsFor(game.hud.language);
    const std::string text = exportSaves(game);
    SaveBundle bundle;
    std::string why;
    if (!parseSaveBundle(text, bundle, why) || savesIn(bundle) == 0) {
        // A file of no save would empty every slot of the game it was imported into.
        game.notice.show(texts.nothingToExport, noticeFrames);
        return;
    }
    const std::string name = exportFileName(localTime(std::time(nullptr)));
    std::string failure;
    if (!deliverExport(game, name, text, failure)) {
        warn("the saves were not exported: " + failure);
        game.notice.show(texts.notExportedNotice, noticeFrames);
        return;
    }
    keepWrites();
    game.notice.show(texts.exportedNotice + name, noticeFrames * 2);
}

void importFromMenu(Game& game)
{
    chooseImportFile(game);
}

void offerImport(Game& game, const std::string& name, std::string_view text)
{
    const CarryTexts& texts = carryTextsFor(game.hud.language);
    // The browser's file comes in between frames, maybe long after the picker opened: it is
    // asked about only where Import can be pressed, never over a running world.
    if (!inCarryMenu(game) || game.state.importQuestionOpen) {
        warn("the saves of " + name + " were not imported: the file came after its menu had closed");
        game.notice.show(texts.lateFileNotice, noticeFrames);
        return;
    }
    SaveBundle bundle;
    std::string why;
    if (!readableBundle(text, bundle, why)) {
        refuse(game, name + ": " + why);
        return;
    }
    if (savesIn(bundle) == 0) {
        warn("the saves of " + name + " were not imported: it holds no save; the game's own saves are as they were");
        game.notice.show(texts.emptyFileNotice, noticeFrames);
        return;
    }
    Carry& carry = game.carry;
    carry.fileName = name;
    carry.fileText = std::string(text);
    // A slot the file has no save for is emptied by the import: said whenever one is missing.
    const bool emptiesSome = savesIn(bundle) < playerSlotCount + 1;
    const std::string lines[4] = {texts.questionLine, name, holdsLine(bundle, texts),
                                  emptiesSome ? texts.questionWarning : ""};
    askQuestion(carry.question, textsFor(game.hud.language), texts.questionTitle, lines, 1, game.input.mouseX,
                game.input.mouseY);
    // The menu under it closes until the answer: nothing of it can be pressed meanwhile.
    carry.askedFrom = game.state.settingsOpen   ? CarryPlace::settingsPanel
                      : game.state.slotListOpen ? CarryPlace::loadList
                                                : CarryPlace::none;
    game.state.settingsOpen = false;
    game.state.slotListOpen = false;
    game.state.importQuestionOpen = true;
    game.input.panelKeys.clear();
    carry.pressesBeforeQuestion = game.input.of(Action::click).pressCount;
}

void importQuestionStep(Game& game)
{
    if (!game.state.importQuestionOpen) {
        return;
    }
    Carry& carry = game.carry;
    InputState& input = game.input;
    if (!inCarryMenu(game)) {
        // The window closed or the game ended under it: nothing is imported.
        game.state.importQuestionOpen = false;
        return;
    }
    Answer answer = applyQuestionKeys(carry.question, input.panelKeys);
    input.panelKeys.clear();
    // The question may open in the middle of a frame (the desktop reads its file at once): a
    // press begun before it, held or the second of a double click, answers nothing, even in
    // the frames before the screen's change is noted.
    PointerView pointer = game.state.helpOpen ? PointerView{} : pointerView(input);
    pointer.press = pointer.press && input.of(Action::click).gestureStart > carry.pressesBeforeQuestion;
    const Answer pressed = showQuestionBox(carry.question, pointer);
    if (answer == Answer::none) {
        answer = pressed;
    }
    if (answer == Answer::none) {
        return;
    }
    usePress(input, Action::click);
    usePress(input, Action::confirm);
    playClick(game.audio);
    game.state.importQuestionOpen = false;
    if (answer == Answer::yes) {
        importSaves(game, carry.fileText);
    }
    carry.fileText.clear();
    returnToAskingMenu(game);
}

namespace {

// Where the two entries begin: right of the Keys entry, and right of the Load list.
SDL_Point panelEntriesCorner(const Game& game)
{
    const Sprite keys = entryArea(game.bindingsPage);
    return {keys.x + keys.w + entryPlateGap, keys.y};
}

// Right of the Load list, one under the other, level with its first row: the list grows
// downwards with the older autosaves, to the window's bottom.
SDL_Point listEntriesCorner(const Game& game)
{
    const Sprite& panel = game.slotList.panel;
    return {panel.x + panel.w + 8, slotRowArea(game.slotList, 0).y};
}

void pressEntry(Game& game, CarryEntry entry)
{
    usePress(game.input, Action::click);
    playClick(game.audio);
    if (entry == CarryEntry::exportSaves) {
        exportFromMenu(game);
    } else {
        importFromMenu(game);
    }
}

}  // namespace

Sprite carryEntryUnderPanel(const Game& game, CarryEntry entry)
{
    const SDL_Point corner = panelEntriesCorner(game);
    return carryEntryArea(game.carry.entries, entry, corner.x, corner.y);
}

Sprite carryEntryUnderList(const Game& game, CarryEntry entry)
{
    const SDL_Point corner = listEntriesCorner(game);
    return carryEntryArea(game.carry.entries, entry, corner.x, corner.y, true);
}

void carryEntriesUnderPanel(Game& game)
{
    loadCarryEntries(game.carry.entries, game.hud.language);
    const int selected = game.settingsPanel.selected;
    std::optional<CarryEntry> focused;
    if (selected == exportEntry || selected == importEntry) {
        focused = static_cast<CarryEntry>(selected - exportEntry);
    }
    const SDL_Point corner = panelEntriesCorner(game);
    if (const auto pressed = showCarryEntries(game.carry.entries, corner.x, corner.y, pointerView(game.input), focused)) {
        game.settingsPanel.selected = exportEntry + static_cast<int>(*pressed);
        pressEntry(game, *pressed);
    }
}

void carryEntriesUnderList(Game& game, std::optional<CarryEntry> focused, std::optional<CarryEntry>& hovered)
{
    loadCarryEntries(game.carry.entries, game.hud.language);
    const SDL_Point corner = listEntriesCorner(game);
    const PointerView pointer = game.state.helpOpen ? PointerView{} : pointerView(game.input);
    if (const auto pressed = showCarryEntries(game.carry.entries, corner.x, corner.y, pointer, focused, &hovered, true)) {
        pressEntry(game, *pressed);
    }
}
