#include "platform/file_edge.h"
#include "play/slots_step.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/text_encoding.h"
#include "play/carry_step.h"
#include "play/game.h"
#include "play/language_step.h"
#include "play/modes.h"
#include "play/save_step.h"
#include "save/lasting_storage.h"

namespace {

void closeSlotList(Game& game)
{
    game.state.slotListOpen = false;
    game.input.panelKeys.clear();
}

void chooseSlot(Game& game, int slot)
{
    const Texts& texts = textsFor(game.hud.language);
    if (game.slotList.mode == SlotListMode::save) {
        saveFromPauseMenu(game, slot);
        closeSlotList(game);
        game.state.paused = false;
        return;
    }
    if (loadGame(game, slot)) {
        closeSlotList(game);
        enterLoadedGame(game);
        return;
    }
    // The file changed since the list was read (its map is gone, say): nothing of the game
    // changed, and the list shows what the slot holds now.
    game.notice.show(texts.notLoadedNotice, noticeFrames);
    openSlotList(game, SlotListMode::load);
}

void act(Game& game, const SlotAction& action)
{
    switch (action.kind) {
    case SlotAction::Kind::none:
        return;
    case SlotAction::Kind::stay:
        break;
    case SlotAction::Kind::chosen:
        chooseSlot(game, action.slot);
        break;
    case SlotAction::Kind::refused:
        // An empty slot has nothing to say; a damaged one says why it cannot be loaded.
        for (int n = 0; n < game.slotList.rowCount; ++n) {
            const SlotRow& row = game.slotList.rows[n];
            if (row.slot == action.slot && row.summary.state == SlotSummary::State::damaged) {
                game.notice.show(textsFor(game.hud.language).notLoadedNotice, noticeFrames);
            }
        }
        break;
    case SlotAction::Kind::close:
        closeSlotList(game);
        break;
    }
    // A press the list acted on is used up: it neither presses again next frame nor walks the
    // hero once the list and the pause menu have closed.
    usePress(game.input, Action::click);
    playClick(game.audio);
}

// The list's keys of this frame, in order: the pause key backs out, the arrows move the focus,
// Enter presses the focused row (or Yes or No).
void applySlotKeys(Game& game)
{
    SlotList& list = game.slotList;
    std::vector<Action> keys;
    keys.swap(game.input.panelKeys);
    for (Action key : keys) {
        if (!game.state.slotListOpen) {
            return;
        }
        switch (key) {
        case Action::pause:
            act(game, backOutOfSlotList(list));
            break;
        case Action::up:
        case Action::left:
            list.moveFocus(-1);
            break;
        case Action::down:
        case Action::right:
            list.moveFocus(+1);
            break;
        case Action::confirm:
            if (list.confirming < 0 && list.focused >= list.rowCount) {
                // Export or Import under the list, as a press on it.
                usePress(game.input, Action::confirm);
                playClick(game.audio);
                if (list.focused == list.rowCount + static_cast<int>(CarryEntry::exportSaves)) {
                    exportFromMenu(game);
                } else {
                    importFromMenu(game);
                }
                break;
            }
            act(game, pressSlotRow(list, list.focused));
            break;
        default:
            break;
        }
    }
}

}  // namespace

void loadSlotPictures(Game& game)
{
    MainMenu& menu = game.menu;
    if (menu.slotPicturesLoaded) {
        return;
    }
    const Language language = game.hud.language;
    menu.resumeButton = buildButton(menu.highlight, wordedPicturePath(language, "button_resume_n.png"), resumeButtonY,
                                    language == Language::english ? "Resume" : "\xCF\xF0\xEE\xE4\xEE\xEB\xE6\xE8\xF2\xFC");
    menu.titleButton = buildButton(menu.highlight, wordedPicturePath(language, "button_title_n.png"), titleButtonY,
                                   language == Language::english ? "Main menu"
                                                                 : "\xC3\xEB\xE0\xE2\xED\xEE\xE5 \xEC\xE5\xED\xFE");
    loadTexture(wordedPicturePath(language, "button_load_off.png"), menu.loadButtonOff);
    menu.slotPicturesLoaded = true;
}

void openSlotList(Game& game, SlotListMode mode)
{
    if (!game.slotList.loaded) {
        loadSlotList(game.slotList);
    }
    SlotSummary summaries[slotCount];
    readSlotSummaries(game, summaries);
    fillSlotList(game.slotList, mode, summaries, textsFor(game.hud.language), playerTimeConventions());
    game.slotList.extraPlaces = mode == SlotListMode::load ? carryEntryCount : 0;
    // The list opens on its first row; the pointer where it rests takes the focus once it moves.
    game.slotList.lastPointerX = game.input.mouseX;
    game.slotList.lastPointerY = game.input.mouseY;
    // The list is drawn in the frame that opens it, before the overlays' step names the keys:
    // its footer names the pause key as bound from that first frame.
    nameBoundKeys(game);
    game.state.slotListOpen = true;
    game.state.settingsOpen = false;
    game.input.panelKeys.clear();
}

bool showLoadButton(Game& game, Button& button, const PointerView& pointer, bool focused, bool keyed)
{
    loadSlotPictures(game);
    if (anySlotPresent(game)) {
        return button.show(pointer, focused) || keyed;
    }
    // Greyed: no highlight, and a press says why instead of opening an empty list.
    Sprite greyed = game.menu.loadButtonOff.texture != nullptr ? game.menu.loadButtonOff : button.normal;
    greyed.x = button.normal.x;
    greyed.y = button.normal.y;
    greyed.w = button.normal.w;
    greyed.h = button.normal.h;
    greyed.draw();
    // The keyboard's walk can stand on it: the highlight shows where, over the grey.
    if (focused) {
        button.hover.draw();
    }
    if (pointer.pressBeganIn(button.normal) || keyed) {
        game.notice.show(textsFor(game.hud.language).noSavesNotice, noticeFrames);
        usePress(game.input, Action::click);
    }
    return false;
}

void slotListStep(Game& game)
{
    if (!game.state.slotListOpen) {
        return;
    }
    applySlotKeys(game);
    if (!game.state.slotListOpen) {
        return;
    }
    // Under the help the list is drawn but out of reach.
    SlotList& list = game.slotList;
    const PointerView pointer = game.state.helpOpen ? PointerView{} : pointerView(game.input);
    const bool pointerMoved = pointer.x != list.lastPointerX || pointer.y != list.lastPointerY;
    act(game, showSlotList(list, pointer));
    // Load's list offers Export and Import under it; the walk and a moving pointer reach them.
    if (!game.state.slotListOpen || list.mode != SlotListMode::load || list.confirming >= 0) {
        return;
    }
    std::optional<CarryEntry> focused;
    if (list.focused >= list.rowCount) {
        focused = static_cast<CarryEntry>(list.focused - list.rowCount);
    }
    std::optional<CarryEntry> hovered;
    carryEntriesUnderList(game, focused, hovered);
    if (hovered && pointerMoved && game.state.slotListOpen) {
        list.focused = list.rowCount + static_cast<int>(*hovered);
    }
}

namespace {

// The save folder as the settings panel shows it, in the font's bytes and within the window.
std::string shownSaveFolderLine(const Game& game)
{
    std::error_code ignored;
    std::string folder = shownSaveFolder(game.saveFolder, textFromPath(std::filesystem::current_path(ignored)), std::getenv("HOME"));
    // A path is UTF-8 (a Cyrillic folder, a Windows user's name): the line is drawn as UTF-8,
    // the game's words before it turned from cp1251. A path longer than the window keeps its
    // end, where the game's folders are, cut between two characters.
    constexpr size_t longest = 80;
    size_t characters = 0;
    size_t cut = folder.size();
    while (cut > 0 && characters < longest) {
        cut -= 1;
        if ((static_cast<unsigned char>(folder[cut]) & 0xC0) != 0x80) {
            characters += 1;
        }
    }
    if (cut > 0) {
        folder = "..." + folder.substr(cut);
    }
    return folder;
}

}  // namespace

void drawSaveFolder(Game& game)
{
    // A browser keeps them in its store for the page, which has no folder a player could open.
    const Texts& texts = textsFor(game.hud.language);
    TextLabel& label = game.saveFolderLabel;
    label.setText(utf8FromCp1251(texts.savesFolder) +
                      (keptInBrowser() ? utf8FromCp1251(texts.savesInBrowser) : shownSaveFolderLine(game)),
                  TextCoding::utf8);
    // Under the panel and the Keys entry below it, its right edge on the panel's.
    constexpr int right = panelX + panelWidth;
    const Sprite entry = entryArea(game.bindingsPage);
    drawLabelPlate(label, std::max(4, right - labelPlateWidth(label)), std::max(panelY + panelHeight, entry.y + entry.h) + 4);
}
