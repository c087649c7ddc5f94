// Saves carried to another game: Export's file, imported into a game with other saves, leaves
// it holding exactly the exported slots; a damaged file or one naming an unknown map changes
// nothing. Through the frames as a player does it: the entries under the settings panel and
// the Load list, and the question before an import.
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "play/carry_step.h"
#include "platform/file_edge.h"
#include "play/save_step.h"
#include "save/save_bundle.h"
#include "ui/carry_texts.h"
#include "ui/texts.h"

namespace {

constexpr const char* first = "176 112 01 10 75 440 5 200 200 5 ";
constexpr const char* second = "688 304 02 10 75 440 5 200 200 5 ";
constexpr const char* third = "300 300 03 7 75 440 5 200 200 0 ";

class CarriedSaves : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        startGame();
    }

    std::string slotOrNone(int slot) { return slotExists(slot) ? readSlot(slot) : std::string("(none)"); }
};

}  // namespace

TEST_F(CarriedSaves, AnExportImportedElsewhereGivesTheSameSlots)
{
    writeSlot(autosaveSlot, second);
    writeSlot(1, first);
    writeSlot(3, third);
    const std::string exported = exportSaves(*game);

    // Another game's saves: slot 2 used, slot 3 empty.
    removeFile(slotFilePath(game->saveFolder, 1));
    removeFile(slotFilePath(game->saveFolder, 3));
    writeSlot(autosaveSlot, third);
    writeSlot(2, first);
    ASSERT_TRUE(importSaves(*game, exported));
    EXPECT_EQ(slotOrNone(autosaveSlot), second);
    EXPECT_EQ(slotOrNone(1), first);
    EXPECT_EQ(slotOrNone(2), "(none)");
    EXPECT_EQ(slotOrNone(3), third);
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).importedNotice);

    // The imported slot loads as any other.
    ASSERT_TRUE(loadGame(*game, 3));
    EXPECT_TRUE(game->world.code.is("03"));
    EXPECT_EQ(game->hero.hitPoints, 7);
}

TEST_F(CarriedSaves, TheAutosaveAnImportReplacesIsKeptAsTheNewestOlderOne)
{
    struct Case {
        const char* what;
        std::optional<std::string> fileAutosave;
        std::string firstGeneration, secondGeneration;
    };
    const Case cases[] = {
        {"the file's own autosave", std::string(third), first, second},
        {"no autosave in the file", std::nullopt, first, second},
        {"the same autosave as here", std::string(first), second, "(none)"},
    };
    for (const Case& c : cases) {
        for (int slot = autosaveSlot; slot < slotCount; ++slot) {
            removeFile(slotFilePath(game->saveFolder, slot));
        }
        writeSlot(autosaveSlot, first);
        writeSlot(firstGenerationSlot, second);
        SaveBundle file;
        file.slots[autosaveSlot] = c.fileAutosave;
        file.slots[2] = third;
        ASSERT_TRUE(importSaves(*game, formatSaveBundle(file))) << c.what;
        EXPECT_EQ(slotOrNone(autosaveSlot), c.fileAutosave.value_or("(none)")) << c.what;
        EXPECT_EQ(slotOrNone(firstGenerationSlot), c.firstGeneration) << c.what;
        EXPECT_EQ(slotOrNone(firstGenerationSlot + 1), c.secondGeneration) << c.what;
    }

    // An autosave that cannot be kept (a folder in the older one's place) is not written over:
    // the import is refused and every slot stays.
    for (int slot = autosaveSlot; slot < slotCount; ++slot) {
        removeFile(slotFilePath(game->saveFolder, slot));
    }
    writeSlot(autosaveSlot, first);
    writeSlot(1, second);
    std::filesystem::create_directories(pathFromText(slotFilePath(game->saveFolder, firstGenerationSlot)));
    SaveBundle file;
    file.slots[autosaveSlot] = third;
    EXPECT_FALSE(importSaves(*game, formatSaveBundle(file)));
    EXPECT_EQ(slotOrNone(autosaveSlot), first);
    EXPECT_EQ(slotOrNone(1), second);
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).notImportedNotice);
}

TEST_F(CarriedSaves, ARefusedFileLeavesEverySlotAsItWas)
{
    writeSlot(1, first);
    writeSlot(2, second);
    SaveBundle unknownMap;
    unknownMap.slots[1] = "300 300 99 10 75 440 5 200 200 5 ";
    std::string damaged = exportSaves(*game);
    damaged[damaged.size() / 2] ^= 1;
    const std::string refused[] = {damaged, formatSaveBundle(unknownMap), "", "save01.txt 3\nabc\n"};
    for (const std::string& text : refused) {
        game->notice.label.renderedText.clear();
        EXPECT_FALSE(importSaves(*game, text)) << text;
        EXPECT_EQ(slotOrNone(1), first) << text;
        EXPECT_EQ(slotOrNone(2), second) << text;
        EXPECT_EQ(slotOrNone(autosaveSlot), "(none)") << text;
        EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).notImportedNotice) << text;
    }
}

namespace {

namespace fs = std::filesystem;

// The files Export wrote beside the saves.
std::vector<fs::path> exportFiles(const Game& game)
{
    std::vector<fs::path> found;
    std::error_code none;  // no folder yet (Windows makes it on the first save): no file
    for (const fs::directory_entry& entry : fs::directory_iterator(pathFromText(game.saveFolder), none)) {
        if (isExportFileName(textFromPath(entry.path().filename()))) {
            found.push_back(entry.path());
        }
    }
    return found;
}

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CarriedSavesInMenus : public CarriedSaves {
protected:
    void SetUp() override
    {
        CarriedSaves::SetUp();
        frame();
    }

    void openPanel()
    {
        if (!game->state.settingsOpen) {
            keyDown(SDLK_F2);
            frame();
        }
        ASSERT_TRUE(game->state.settingsOpen);
    }

    void clickEntry(const Sprite& area) { clickFrameByFrame(area.x + area.w / 2, area.y + area.h / 2); }

    void clickAnswer(Answer answer)
    {
        ASSERT_TRUE(game->state.importQuestionOpen);
        clickEntry(questionButtonArea(game->carry.question, answer));
    }

    // An export's file put beside the saves, as a player copies one in.
    void putExportFile(const std::string& text)
    {
        fs::create_directories(pathFromText(game->saveFolder));
        for (const fs::path& old : exportFiles(*game)) {
            fs::remove(old);
        }
        std::ofstream(pathFromText(game->saveFolder) / "quendrath-saves (1).txt", std::ios::binary) << text;
    }

    const CarryTexts& carryTexts() const { return carryTextsFor(game->hud.language); }
};

}  // namespace

// Export under the settings panel writes the saves beside them and names the file; Import
// there takes the newest such file back only after Yes: No leaves the other game's saves, and
// either answer brings the panel back.
TEST_F(CarriedSavesInMenus, ThePanelsExportWritesAFileBesideTheSavesAndImportTakesItBackAfterYes)
{
    writeSlot(autosaveSlot, second);
    writeSlot(1, first);
    openPanel();
    clickEntry(carryEntryUnderPanel(*game, CarryEntry::exportSaves));
    const std::vector<fs::path> written = exportFiles(*game);
    ASSERT_EQ(written.size(), 1u);
    const std::string name = textFromPath(written[0].filename());
    EXPECT_EQ(game->notice.label.renderedText, carryTexts().exportedNotice + name);
    SaveBundle bundle;
    std::string why;
    ASSERT_TRUE(parseSaveBundle(contentsOf(written[0]), bundle, why)) << why;
    EXPECT_EQ(bundle.slots[autosaveSlot], std::optional<std::string>(second));
    EXPECT_EQ(bundle.slots[1], std::optional<std::string>(first));
    EXPECT_FALSE(bundle.slots[2] || bundle.slots[3]);

    // The saves change; the import asks first, and No changes nothing.
    removeFile(slotFilePath(game->saveFolder, 1));
    writeSlot(2, third);
    clickEntry(carryEntryUnderPanel(*game, CarryEntry::importSaves));
    ASSERT_TRUE(game->state.importQuestionOpen);
    EXPECT_FALSE(game->state.settingsOpen);
    EXPECT_EQ(game->carry.question.lines[1].renderedText, name);
    clickAnswer(Answer::no);
    EXPECT_FALSE(game->state.importQuestionOpen);
    EXPECT_TRUE(game->state.settingsOpen);
    EXPECT_EQ(slotOrNone(1), "(none)");
    EXPECT_EQ(slotOrNone(2), third);

    clickEntry(carryEntryUnderPanel(*game, CarryEntry::importSaves));
    clickAnswer(Answer::yes);
    EXPECT_FALSE(game->state.importQuestionOpen);
    EXPECT_TRUE(game->state.settingsOpen);
    EXPECT_EQ(slotOrNone(autosaveSlot), second);
    EXPECT_EQ(slotOrNone(1), first);
    EXPECT_EQ(slotOrNone(2), "(none)");
    EXPECT_EQ(game->notice.label.renderedText, textsFor(game->hud.language).importedNotice);
}

// A file that is not whole, or holds a save this game cannot load, or none at all, is refused
// when Import is pressed: no question, a notice, every slot as it was.
TEST_F(CarriedSavesInMenus, ADamagedFileBesideTheSavesIsRefusedWithoutAQuestion)
{
    writeSlot(1, first);
    writeSlot(3, third);
    SaveBundle good;
    good.slots[2] = second;
    const std::string whole = formatSaveBundle(good);
    std::string flipped = whole;
    flipped[whole.find("688")] = '6' + 1;
    SaveBundle unknownMap;
    unknownMap.slots[2] = "300 300 99 10 75 440 5 200 200 5 ";
    struct Case {
        const char* name;
        std::string text;
        const char* notice;
    };
    const Case cases[] = {
        {"a byte changed", flipped, textsFor(game->hud.language).notImportedNotice},
        {"cut short", whole.substr(0, whole.size() - 6), textsFor(game->hud.language).notImportedNotice},
        {"a map this game lacks", formatSaveBundle(unknownMap), textsFor(game->hud.language).notImportedNotice},
        {"longer than any file of saves", whole + std::string(longestSaveBundle, 'x'),
         textsFor(game->hud.language).notImportedNotice},
        {"no save in it", formatSaveBundle(SaveBundle{}), carryTexts().emptyFileNotice},
    };
    openPanel();
    for (const Case& c : cases) {
        putExportFile(c.text);
        game->notice.label.renderedText.clear();
        clickEntry(carryEntryUnderPanel(*game, CarryEntry::importSaves));
        EXPECT_FALSE(game->state.importQuestionOpen) << c.name;
        EXPECT_TRUE(game->state.settingsOpen) << c.name;
        EXPECT_EQ(game->notice.label.renderedText, c.notice) << c.name;
        EXPECT_EQ(slotOrNone(1), first) << c.name;
        EXPECT_EQ(slotOrNone(2), "(none)") << c.name;
        EXPECT_EQ(slotOrNone(3), third) << c.name;
    }
    // And the whole file, for contrast, asks.
    putExportFile(whole);
    clickEntry(carryEntryUnderPanel(*game, CarryEntry::importSaves));
    EXPECT_TRUE(game->state.importQuestionOpen);
}

// The Load list's walk goes on past its rows to Export and Import; Enter on Import asks, and the
// question opens on No, so Enter alone changes nothing; Right and Enter say Yes, and the list
// comes back read anew, the imported slot in it.
TEST_F(CarriedSavesInMenus, TheLoadListsWalkReachesImportAndTheQuestionOpensOnNo)
{
    writeSlot(1, first);
    SaveBundle file;
    file.slots[3] = third;
    putExportFile(formatSaveBundle(file));
    const Button& load = game->menu.loadButton;
    clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    ASSERT_EQ(game->slotList.focused, 0);
    for (int step = 0; step < game->slotList.rowCount + static_cast<int>(CarryEntry::importSaves); ++step) {
        keyDown(SDLK_DOWN);
        frame();
    }
    ASSERT_EQ(game->slotList.focused, game->slotList.rowCount + static_cast<int>(CarryEntry::importSaves));
    keyDown(SDLK_RETURN);
    frame();
    ASSERT_TRUE(game->state.importQuestionOpen);
    EXPECT_FALSE(game->state.slotListOpen);
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_FALSE(game->state.importQuestionOpen);
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(slotOrNone(1), first);

    keyDown(SDLK_RETURN);  // the walk stands on Import again
    frame();
    ASSERT_TRUE(game->state.importQuestionOpen);
    keyDown(SDLK_RIGHT);
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_FALSE(game->state.importQuestionOpen);
    ASSERT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(slotOrNone(1), "(none)");
    EXPECT_EQ(slotOrNone(3), third);
    EXPECT_EQ(game->slotList.rows[3].slot, 3);
    EXPECT_EQ(game->slotList.rows[3].summary.state, SlotSummary::State::used);
    EXPECT_EQ(game->slotList.rows[1].summary.state, SlotSummary::State::empty);
}

// A press held from before the question is shown is no answer, over Yes too; a new press is.
TEST_F(CarriedSavesInMenus, APressBegunBeforeTheQuestionDoesNotAnswerIt)
{
    SaveBundle file;
    file.slots[2] = second;
    putExportFile(formatSaveBundle(file));
    openPanel();
    // Where Yes will stand once the question is asked, between the menu's buttons and the
    // panel, where nothing takes the press: the button goes down there now and stays down.
    loadQuestionBox(game->carry.question);
    const Sprite yes = questionButtonArea(game->carry.question, Answer::yes);
    const int x = panelX - 5;
    ASSERT_TRUE(pointInside(yes, x, yes.y + yes.h / 2));
    moveMouse(x, yes.y + yes.h / 2);
    frame();
    pressMouse();
    frame();
    ASSERT_TRUE(game->input.live(Action::click));
    for (int step = 0; step <= importEntry && game->settingsPanel.selected != importEntry; ++step) {
        keyDown(SDLK_DOWN);
        frame();
    }
    keyDown(SDLK_RETURN);
    frame();
    ASSERT_TRUE(game->state.importQuestionOpen);
    frame(3);
    EXPECT_TRUE(game->state.importQuestionOpen);
    EXPECT_EQ(slotOrNone(2), "(none)");
    releaseMouse();
    frame();
    pressMouse();
    frame();
    EXPECT_FALSE(game->state.importQuestionOpen);
    EXPECT_EQ(slotOrNone(2), second);
}
