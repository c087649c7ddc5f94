// The save slot in the running game: Save in the pause menu writes it, Load in the main menu
// of a later game reads it back.
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "play/save_step.h"
#include "save/save_file.h"
#include "ui/texts.h"
#include "play/play_pictures.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

MapLayer logicOfFile(const std::string& path)
{
    TileMap map;
    map.allocate();
    map.load(path);
    return map.logic;
}

std::vector<std::string> folderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

class SaveSlot : public GameFixture {
protected:
    // Esc, Save, slot 1 (and Yes, should it ask): as a player saves.
    void saveThroughPauseMenu() { saveToSlot(1); }

    // Load, then slot 1.
    void clickLoad() { loadFromSlot(1); }

    // A second game in the same working directory, as a later run of the program.
    void restartProgram()
    {
        TearDown();
        SetUp();
        startGame();
    }
};

TEST_F(SaveSlot, AKnownStateIsWrittenAsExactlyTheseBytes)
{
    DataTree tree;
    startGame();
    startNewGame();
    game->hero.placeAt(316, 304);
    const Sprite rect = game->hero.rect();
    ASSERT_EQ(rect.x, 300);
    ASSERT_EQ(rect.y, 280);
    ASSERT_EQ(rect.w, 32);
    ASSERT_EQ(rect.h, 48);
    game->hero.hitPoints = 7;
    game->elfA.placeAt(11, 22);
    game->elfA.hitPoints = 3;
    game->elfB.placeAt(33, 44);
    game->elfB.hitPoints = 4;
    // Keep elfA (whose map is current) from chasing in the frames the save takes.
    game->elfA.aggroRange = 0;

    // The format of the one slot there used to be, byte for byte, in every slot.
    const std::string pinned = "316 304 01 7 11 22 3 33 44 4 ";
    saveThroughPauseMenu();
    EXPECT_EQ(tree.readSave(), pinned);
    EXPECT_EQ(folderEntries(tree.saveFolder()), std::vector<std::string>{"save01.txt"});
    for (int slot : {2, 3}) {
        saveToSlot(slot);
        EXPECT_EQ(readSlot(slot), pinned) << slot;
    }
    ASSERT_TRUE(saveGame(*game, autosaveSlot));
    EXPECT_EQ(readSlot(autosaveSlot), pinned);
    EXPECT_EQ(folderEntries(tree.saveFolder()),
              (std::vector<std::string>{"autosave.txt", "save01.txt", "save02.txt", "save03.txt"}));
}

// A two-character code is its two bytes, as always; a code of another length (only a map of
// the player's own can have one) is written whole, so the save names the map it was made on.
// A code that names no map that reads is never written: Load would refuse it.
TEST_F(SaveSlot, TheMapCodeIsWrittenSoThatItNamesItsMapOrNotAtAll)
{
    DataTree tree(DataTree::Maps::own);
    for (const char* code : {"01", "02", "0123", "7", ""}) {
        tree.writeMap(code, realMapText("01"));
    }
    startGame();
    startNewGame();
    const std::vector<std::pair<std::string, std::string>> written = {
        {"02", "02 "}, {"0123", "0123 "}, {"7", "7\0 "s}, {"", "\0\0 "s}};
    for (const auto& [code, token] : written) {
        game->world.code.assign(code);
        ASSERT_TRUE(saveGame(*game)) << code;
        const std::string bytes = tree.readSave();
        EXPECT_EQ(bytes.substr(8, token.size()), token) << code;
        EXPECT_EQ(bytes.size(), 8 + token.size() + std::string("10 75 440 5 200 200 5 ").size()) << code;
        SaveData back;
        parseSave(bytes, back);
        EXPECT_EQ(std::string(back.mapCode.c_str()), code);
    }
    const std::string kept = tree.readSave();
    fs::remove(tree.data() / "map" / "map.txt");
    for (const char* code : {"99", "", "8"}) {
        game->world.code.assign(code);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(saveGame(*game)) << code;
        EXPECT_FALSE(saveGame(*game, autosaveSlot)) << code;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
        EXPECT_EQ(tree.readSave(), kept) << code;
        EXPECT_FALSE(slotExists(autosaveSlot)) << code;
    }
}

TEST_F(SaveSlot, SaveThenLoadInALaterGameRestoresHeroMapAndBothElves)
{
    DataTree tree;
    startGame();
    startNewGame();
    changeMap(game->world, "02");
    game->hero.placeAt(117, 243);  // off the cell centre, on a free cell of map 02
    game->hero.hitPoints = 6;
    game->elfA.placeAt(123, 234);
    game->elfA.hitPoints = 3;
    game->elfB.placeAt(345, 156);
    game->elfB.hitPoints = 2;
    game->elfB.aggroRange = 0;

    const Sprite heroDown = game->hero.rect();
    std::vector<std::pair<int, int>> heroCorners;
    for (const Animation* a : {&game->hero.walkLeft, &game->hero.walkRight, &game->hero.walkDown, &game->hero.walkUp}) {
        heroCorners.emplace_back(a->frames[0].x, a->frames[0].y);
    }
    const MapLayer base = game->world.map.base;
    const MapLayer detail = game->world.map.detail;
    const MapLayer logic = game->world.map.logic;
    const NavGrid grid = game->world.navGrid;
    saveThroughPauseMenu();
    ASSERT_TRUE(tree.saveExists());

    restartProgram();
    ASSERT_NE(game->world.navGrid.cells, grid.cells) << "map 01 and map 02 must differ for this test";
    clickLoad();

    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_EQ(game->audio.clicksPlayed, 2);  // Load, then the slot
    EXPECT_EQ(game->world.code.text(), "02");
    EXPECT_EQ(game->world.map.base, base);
    EXPECT_EQ(game->world.map.detail, detail);
    EXPECT_EQ(game->world.map.logic, logic);
    EXPECT_EQ(game->world.navGrid.cells, grid.cells);
    EXPECT_EQ(game->hero.rect().x, heroDown.x);
    EXPECT_EQ(game->hero.rect().y, heroDown.y);
    size_t n = 0;
    for (const Animation* a : {&game->hero.walkLeft, &game->hero.walkRight, &game->hero.walkDown, &game->hero.walkUp}) {
        EXPECT_EQ(std::make_pair(a->frames[0].x, a->frames[0].y), heroCorners[n++]);
    }
    EXPECT_EQ(game->hero.hitPoints, 6);
    EXPECT_EQ(game->elfA.hitPoints, 3);
    EXPECT_EQ(game->elfB.hitPoints, 2);
    expectElfAt(game->elfA, 123, 234);
    expectElfAt(game->elfB, 345, 156);
}

TEST_F(SaveSlot, LoadIsGreyedAndSaysWhyUntilASlotHoldsASave)
{
    DataTree tree;
    startGame();
    const Button& load = game->menu.loadButton;
    moveMouse(load.normal.x + 10, load.normal.y + 10);
    frame();
    // Greyed: the greyed picture and no highlight, though the mouse is on it.
    Sprite greyed = game->menu.loadButtonOff;
    ASSERT_NE(greyed.texture, nullptr);
    SDL_Texture* drawn = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 800, 600);
    const SDL_Color shown = pixel(load.normal.x + 3, load.normal.y + 22);
    SDL_SetRenderTarget(gRenderer, drawn);
    greyed.x = 0;
    greyed.y = 0;
    greyed.draw();
    const SDL_Color picture = pixel(3, 22);
    SDL_SetRenderTarget(gRenderer, nullptr);
    SDL_DestroyTexture(drawn);
    EXPECT_EQ(describe(shown), describe(picture));
    for (int attempt = 0; attempt < 3; ++attempt) {
        pressMouse();
        frame();
        EXPECT_FALSE(game->state.slotListOpen);
        EXPECT_TRUE(game->notice.shown());
        EXPECT_FALSE(game->input.live(Action::click)) << "the press was Load's, whatever came of it";
        frame();  // still held: not tried again
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_FALSE(game->state.playing());
        releaseMouse();
        frame();
    }
    EXPECT_EQ(game->audio.clicksPlayed, 0);
    EXPECT_EQ(game->notice.label.renderedText, textsFor(Language::russian).noSavesNotice);

    // Any slot's file, the autosave's too, makes Load open the list.
    writeSlot(autosaveSlot, "300 300 02 10 75 440 5 200 200 5 ");
    pressMouse();
    frame();
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(game->audio.clicksPlayed, 1);
    releaseMouse();
    frame();
    clickSlotRow(autosaveSlot);
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->world.code.text(), "02");
    EXPECT_FALSE(tree.saveExists());
}

TEST_F(SaveSlot, ASaveCutShortByTheFileSystemLeavesThePreviousSaveWhole)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file-size limit to cut a write short";
#else
    DataTree tree;
    const std::string previous = "1 2 01 3 4 5 6 7 8 9 ";
    tree.writeSave(previous);
    startGame();
    startNewGame();

    // The file-size limit makes the write fail after a few bytes, as a full disk would.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    tight.rlim_cur = 6;
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = saveGame(*game);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(tree.readSave(), previous);
    EXPECT_EQ(folderEntries(tree.saveFolder()), std::vector<std::string>{"save01.txt"});

    // The same save without the limit replaces it.
    EXPECT_TRUE(saveGame(*game));
    EXPECT_EQ(tree.readSave(), "300 300 01 10 75 440 5 200 200 5 ");
#endif
}

TEST_F(SaveSlot, ASaveThatCannotReplaceTheSlotLeavesNoFileBehind)
{
    DataTree tree;
    // A folder where the slot should be: the new file is written, but cannot take its place.
    fs::create_directories(tree.saveFolder() / "save01.txt");
    std::ofstream(tree.saveFolder() / "save01.txt" / "kept") << "kept";
    startGame();
    startNewGame();
    saveThroughPauseMenu();
    EXPECT_FALSE(game->state.paused);
    EXPECT_EQ(folderEntries(tree.saveFolder()), std::vector<std::string>{"save01.txt"});
    EXPECT_EQ(folderEntries(tree.saveFolder() / "save01.txt"), std::vector<std::string>{"kept"});
}

TEST_F(SaveSlot, AnUnwritableSaveFolderTouchesNothingAndTheMenuStillCloses)
{
#ifdef _WIN32
    GTEST_SKIP() << "on Windows the save folder is the player's folder, which the game makes itself";
#else
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& save);
    };
    std::vector<Case> cases = {
        {"no save folder", [](const fs::path& save) { fs::remove_all(save); }},
        {"a file where the folder should be",
         [](const fs::path& save) {
             fs::remove_all(save);
             std::ofstream(save) << "not a folder";
         }},
    };
    // Permissions do not bind the superuser, so a read-only folder is a case only without it.
    if (geteuid() != 0) {
        cases.push_back({"a read-only folder", [](const fs::path& save) {
                             fs::permissions(save, fs::perms::owner_read | fs::perms::owner_exec);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataTree tree;
        c.spoil(tree.data() / "save");
        startGame();
        startNewGame();
        const int clicks = game->audio.clicksPlayed;
        saveThroughPauseMenu();
        EXPECT_FALSE(game->state.paused);
        EXPECT_TRUE(game->state.running);
        EXPECT_EQ(game->audio.clicksPlayed, clicks + 2);  // Save, then the slot
        EXPECT_FALSE(fs::is_directory(tree.data() / "save") && !fs::is_empty(tree.data() / "save"));
        if (fs::is_regular_file(tree.data() / "save")) {
            std::ifstream in(tree.data() / "save");
            std::string text;
            std::getline(in, text);
            EXPECT_EQ(text, "not a folder");
        }
        EXPECT_FALSE(fs::exists(tree.data() / "save" / "save01.txt"));
        TearDown();
        SetUp();
    }
#endif
}

// Loads of files a player edited by hand, through the main menu's Load button.
class EditedSave : public SaveSlot {};

TEST_F(EditedSave, ALongerCodeLoadsTheMapOfTheWholeCodeAndALaterSaveWritesItWhole)
{
    DataTree tree(DataTree::Maps::own);
    tree.writeMap("01", realMapText("01"));
    tree.writeMap("0123", realMapText("02"));
    tree.writeSave("300 300 0123 9 75 440 5 200 200 5 ");
    startGame();
    clickLoad();
    ASSERT_TRUE(game->state.playing());
    EXPECT_EQ(game->world.code.text(), "0123");
    EXPECT_EQ(game->world.map.logic, logicOfFile("data/map/map0123.txt"));
    EXPECT_NE(game->world.map.logic, logicOfFile("data/map/map01.txt"));
    EXPECT_EQ(game->hero.hitPoints, 9);
    ASSERT_TRUE(saveGame(*game));
    EXPECT_EQ(tree.readSave(), "300 300 0123 9 75 440 5 200 200 5 ");
}

TEST_F(EditedSave, AFortyCharacterCodeIsCutAtFifteenAndTheRestOfTheFileStillReads)
{
    DataTree tree(DataTree::Maps::own);
    tree.writeMap("01", realMapText("01"));
    tree.writeMap("0123456789abcde", realMapText("02"));
    tree.writeSave("300 300 0123456789abcdefghijklmnopqrstuvwxyzABCD 8 70 400 4 210 220 3 ");
    startGame();
    clickLoad();
    EXPECT_EQ(game->world.code.text(), "0123456789abcde");
    EXPECT_EQ(game->world.map.logic, logicOfFile("data/map/map0123456789abcde.txt"));
    EXPECT_EQ(game->hero.hitPoints, 8);
    EXPECT_EQ(game->elfA.x, 70);
    EXPECT_EQ(game->elfB.hitPoints, 3);
}

TEST_F(EditedSave, NonNumbersFirstPutTheHeroOnItsStartAndLeaveTheOtherFields)
{
    DataTree tree(DataTree::Maps::own);
    tree.writeMap("01", realMapText("01"));
    tree.writeMap("left", realMapText("02"));
    tree.writeSave("left top 01 7 11 22 3 33 44 4 ");
    startGame();
    // The hero as the title makes it ahead of play, then away from the start, so a placement
    // on the start is seen as the load's doing.
    makePlayPictures(*game);
    game->hero.placeAt(500, 100);
    game->hero.hitPoints = 9;
    ASSERT_TRUE(loadGame(*game));
    EXPECT_EQ(game->hero.centreX(), 300);
    EXPECT_EQ(game->hero.centreY(), 300);
    // The first word that is not a number is read as the map code; every number after it
    // then meets "top" and leaves its field.
    EXPECT_EQ(game->world.code.text(), "left");
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->elfA.x, elfAStartX);
    EXPECT_EQ(game->elfB.hitPoints, elfStartHitPoints);
    EXPECT_EQ(game->world.map.logic, logicOfFile("data/map/mapleft.txt"));
}

TEST_F(EditedSave, TheElfOfAnotherMapIsRestoredAndStaysFrozen)
{
    DataTree tree;
    // elfB belongs to map 02; placed within chasing range of the hero on map 01.
    tree.writeSave("300 300 01 10 700 100 5 350 200 2 ");
    startGame();
    clickLoad();
    ASSERT_TRUE(game->state.playing());
    releaseMouse();
    frame(120);
    expectElfAt(game->elfB, 350, 200);
    EXPECT_EQ(game->elfB.hitPoints, 2);
    EXPECT_EQ(game->elfB.hitTimer, 0);
    EXPECT_EQ(game->hero.hitPoints, 10);
}

TEST_F(EditedSave, NoHitPointsLeftMeansGameOverInTheFirstFrameOfPlay)
{
    DataTree tree;
    tree.writeSave("300 300 01 0 75 440 5 200 200 5 ");
    startGame();
    clickLoad();  // the frame of the click is the first frame of play
    EXPECT_TRUE(game->state.gameOver());
    EXPECT_FALSE(game->state.playing());
}

TEST_F(EditedSave, PositionsAndHitPointsFarOutAreHeldWithinAMillionAndPlayGoesOn)
{
    constexpr int reach = 1 << 20;
    DataTree tree;
    tree.writeSave("99999999999 -99999999999 01 2147483647 -2147483648 5 -99 2147483647 3 1 ");
    startGame();
    clickLoad();
    ASSERT_TRUE(game->state.playing());
    EXPECT_EQ(game->hero.centreX(), reach);
    EXPECT_EQ(game->hero.centreY(), -reach);
    EXPECT_EQ(game->hero.hitPoints, reach);
    EXPECT_EQ(game->elfA.x, -reach);
    EXPECT_EQ(game->elfA.y, 5);
    EXPECT_EQ(game->elfA.hitPoints, -99);
    EXPECT_EQ(game->elfB.x, reach);
    EXPECT_EQ(game->elfB.hitPoints, 1);
    // Steps, chases, the warp lookup and a press toward the field all meet these values.
    releaseMouse();
    frame(5);
    click(100, 100);
    frame(30);
    EXPECT_TRUE(game->state.playing());
}

TEST_F(EditedSave, ACodeThatCouldLeaveTheMapFolderOpensNoFileAndLoadsNothing)
{
    DataTree tree(DataTree::Maps::own);
    tree.writeMap("01", realMapText("01"));
    // "data/map/map" + code + ".txt" would reach data/save/ev.txt through this folder.
    fs::create_directory(tree.data() / "map" / "map");
    std::ofstream(tree.data() / "save" / "ev.txt", std::ios::binary) << realMapText("02");
    ASSERT_TRUE(fs::exists(mapFilePath("/../../save/ev")));
    tree.writeSave("300 300 /../../save/ev 10 75 440 5 200 200 5 ");
    startGame();
    EXPECT_FALSE(loadGame(*game));
    EXPECT_EQ(game->world.code.text(), "01");
    EXPECT_EQ(game->world.map.logic, logicOfFile("data/map/map01.txt"));
}

// After Save the player is told, for about two seconds, whether the game was saved; a failure
// also says why on standard error.
TEST_F(SaveSlot, SaveShowsForTwoSecondsWhetherTheGameWasSaved)
{
    struct Case {
        const char* name;
        bool spoil;
        const char* text;
    };
    const Texts& russian = textsFor(Language::russian);
    for (const Case& c : {Case{"a save that works", false, russian.savedNotice},
                          Case{"a save that cannot replace the slot", true, russian.notSavedNotice}}) {
        SCOPED_TRACE(c.name);
        DataTree tree;
        if (c.spoil) {
            fs::create_directories(tree.saveFolder() / "save01.txt");
            std::ofstream(tree.saveFolder() / "save01.txt" / "kept") << "kept";
        }
        startGame();
        startNewGame();
        game->elfA.aggroRange = 0;
        frame(2);
        // The middle of the plate's row, above the panel, before anything is said.
        const int y = noticeBottom - 12;
        const SDL_Color quiet = pixel(400, y);
        keyDown(SDLK_ESCAPE);
        frame();
        const Button& save = game->menu.saveButton;
        clickFrameByFrame(save.normal.x + 10, save.normal.y + 10);
        // From the pick of the slot on: opening the list has its own line for the slot it
        // cannot read.
        testing::internal::CaptureStderr();
        clickSlotRow(1);
        if (game->slotList.confirming >= 0) {
            clickYes();
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(game->state.paused);
        EXPECT_TRUE(game->notice.shown());
        TextLabel expected;
        expected.setText(c.text);
        EXPECT_EQ(game->notice.label.sprite.w, expected.sprite.w);
        SDL_DestroyTexture(expected.sprite.texture);
        // Left of the text, on the plate: the panel's light face.
        const auto isPlate = [](const SDL_Color& c) { return c.r == 238 && c.g == 195 && c.b == 154; };
        ASSERT_FALSE(isPlate(quiet)) << describe(quiet);
        const SDL_Color shown = pixel(400 - game->notice.label.sprite.w / 2 - 8, y);
        EXPECT_TRUE(isPlate(shown)) << describe(shown);
        const int newlines = static_cast<int>(std::count(errors.begin(), errors.end(), '\n'));
        EXPECT_EQ(newlines, c.spoil ? 1 : 0) << errors;
        if (c.spoil) {
            EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;
        }
        // Two seconds of frames in all: the press that saved, the release, and 118 more.
        frame(noticeFrames - 3);
        EXPECT_TRUE(game->notice.shown());
        frame(1);
        EXPECT_FALSE(game->notice.shown());
        frame(1);
        const SDL_Color after = pixel(400 - game->notice.label.sprite.w / 2 - 8, y);
        EXPECT_FALSE(isPlate(after)) << describe(after);
        TearDown();
        SetUp();
    }
}
