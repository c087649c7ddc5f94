// The three slots and the autosave as a player meets them: the list Save and Load open, the
// question before a save is written over, Load from the game-over screen, the autosave's
// triggers, and a save whose map cannot be read.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_edge.h"
#include "play/save_step.h"
#include "play/slots_step.h"
#include "save/save_file.h"
#include "play/play_pictures.h"
#include "support/game_fixture.h"
#include "ui/slot_list.h"
#include "ui/texts.h"
#include "core/text_encoding.h"
#include "core/text_reader.h"

namespace fs = std::filesystem;

namespace {

const Texts& russian = textsFor(Language::russian);

// A cell of the map on screen whose logic is a warp, and the map it leads to.
bool findWarp(const TileMap& map, Cell& cell, int& logic)
{
    for (int row = 0; row < map.rowCount && row < 17; ++row) {
        for (int column = 0; column < map.columnCount; ++column) {
            if (map.logic[row][column] >= logicFirstWarp) {
                cell = Cell{column, row};
                logic = map.logic[row][column];
                return true;
            }
        }
    }
    return false;
}

struct FileStamp {
    std::string bytes;
    long long modified = 0;
};

}  // namespace

class Slots : public GameInOwnTree {
protected:
    FileStamp stampOf(int slot)
    {
        FileStamp stamp;
        stamp.bytes = readSlot(slot);
        std::error_code missing;
        const auto written = fs::last_write_time(slotFilePath(game->saveFolder, slot), missing);
        if (!missing) {
            stamp.modified = static_cast<long long>(written.time_since_epoch().count());
        }
        return stamp;
    }

    void openLoadList()
    {
        const Button& load = game->menu.loadButton;
        clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
        ASSERT_TRUE(game->state.slotListOpen);
    }

    const SlotRow* rowOf(int slot) const
    {
        for (int n = 0; n < game->slotList.rowCount; ++n) {
            if (game->slotList.rows[n].slot == slot) {
                return &game->slotList.rows[n];
            }
        }
        return nullptr;
    }

};

TEST_F(Slots, LoadListsTheAutosaveFirstThenEachSlotAsEmptyUsedOrDamaged)
{
    startGame();
    writeSlot(autosaveSlot, "316 304 03 4 75 440 5 200 200 5 ");
    writeSlot(2, "100 100 02 7 75 440 5 200 200 5 ");
    writeSlot(3, "100 100 99 7 75 440 5 200 200 5 ");  // map 99: there is none
    frame();
    openLoadList();
    const SlotList& list = game->slotList;
    ASSERT_EQ(list.rowCount, 4);
    EXPECT_EQ(list.rows[0].slot, autosaveSlot);
    EXPECT_EQ(list.rows[0].name.renderedText, russian.autosaveName);
    EXPECT_NE(list.autosaveMark.texture, nullptr);
    const std::string slotOne = std::string(russian.slotName) + "1";
    EXPECT_EQ(list.rows[1].name.renderedText, slotOne);
    struct Expected {
        int slot;
        SlotSummary::State state;
        std::string detailStart;
    };
    for (const Expected& e : {Expected{autosaveSlot, SlotSummary::State::used,
                                       std::string(russian.mapNames[2]) + ", HP: 4/10, "},
                              Expected{1, SlotSummary::State::empty, russian.emptySlot},
                              Expected{2, SlotSummary::State::used, std::string(russian.mapNames[1]) + ", HP: 7/10, "},
                              Expected{3, SlotSummary::State::damaged, russian.damagedSlot}}) {
        SCOPED_TRACE(e.slot);
        const SlotRow* row = rowOf(e.slot);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->summary.state, e.state);
        EXPECT_EQ(row->detail.renderedText.substr(0, e.detailStart.size()), e.detailStart);
    }
    // The time written is the file's, in the game's words: this year, written after the day.
    std::tm local{};
    const std::time_t written = rowOf(2)->summary.written;
    localtime_r(&written, &local);
    EXPECT_NE(rowOf(2)->detail.renderedText.find(std::to_string(local.tm_year + 1900)), std::string::npos);
    EXPECT_NE(rowOf(2)->detail.renderedText.find(russian.months[local.tm_mon]), std::string::npos);

    // Neither the empty nor the damaged slot loads; the damaged one says why.
    clickSlotRow(1);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->notice.shown());
    clickSlotRow(3);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(game->notice.label.renderedText, russian.notLoadedNotice);
    // The autosave does.
    clickSlotRow(autosaveSlot);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_EQ(game->world.code.text(), "03");
    EXPECT_EQ(game->hero.hitPoints, 4);
}

TEST_F(Slots, SaveListsOnlyThePlayersSlotsAndAsksBeforeWritingOverOne)
{
    startPlaying();
    game->elfA.aggroRange = 0;
    const std::string older = "100 100 02 7 75 440 5 200 200 5 ";
    writeSlot(2, older);
    keyDown(SDLK_ESCAPE);
    frame();
    const Button& save = game->menu.saveButton;
    clickFrameByFrame(save.normal.x + 10, save.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    ASSERT_EQ(game->slotList.rowCount, playerSlotCount);
    EXPECT_EQ(game->slotList.rows[0].slot, 1);
    EXPECT_EQ(rowOf(autosaveSlot), nullptr);

    // A used slot asks; No leaves it as it was and the list open.
    clickSlotRow(2);
    EXPECT_EQ(game->slotList.confirming, 1);
    EXPECT_EQ(readSlot(2), older);
    clickNo();
    EXPECT_EQ(game->slotList.confirming, -1);
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(readSlot(2), older);
    // Esc in the question goes back to the list; Esc in the list closes it, the pause stays.
    clickSlotRow(2);
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_EQ(game->slotList.confirming, -1);
    EXPECT_TRUE(game->state.slotListOpen);
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_TRUE(game->state.paused);
    EXPECT_EQ(readSlot(2), older);

    // Yes writes it; the pause menu closes and the notice says so.
    clickFrameByFrame(save.normal.x + 10, save.normal.y + 10);
    clickSlotRow(2);
    clickYes();
    EXPECT_EQ(readSlot(2), "300 300 01 10 75 440 5 200 200 5 ");
    EXPECT_FALSE(game->state.paused);
    EXPECT_EQ(game->notice.label.renderedText, russian.savedNotice);
    // An empty slot is written at once, without a question.
    saveToSlot(3);
    EXPECT_EQ(readSlot(3), "300 300 01 10 75 440 5 200 200 5 ");
    EXPECT_FALSE(slotExists(1));
    EXPECT_FALSE(slotExists(autosaveSlot));
}

TEST_F(Slots, TheKeysWalkTheListAndEnterPressesTheFocusedRow)
{
    startPlaying();
    game->elfA.aggroRange = 0;
    writeSlot(1, "100 100 02 7 75 440 5 200 200 5 ");
    moveMouse(5, 5);  // over nothing, so the focus is the keys' alone
    keyDown(SDLK_ESCAPE);
    frame();
    openSlotList(*game, SlotListMode::save);
    frame();
    EXPECT_EQ(game->slotList.focused, 0);
    keyDown(SDLK_UP);  // round the top to slot 3
    frame();
    EXPECT_EQ(game->slotList.focused, 2);
    keyDown(SDLK_DOWN);
    keyDown(SDLK_DOWN);
    frame();
    EXPECT_EQ(game->slotList.focused, 1);
    keyDown(SDLK_UP);
    keyDown(SDLK_RETURN);  // slot 1 is used: the question, with No focused
    frame();
    EXPECT_EQ(game->slotList.confirming, 0);
    EXPECT_EQ(game->slotList.focused, 0);
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_EQ(game->slotList.confirming, -1);
    EXPECT_EQ(readSlot(1), "100 100 02 7 75 440 5 200 200 5 ");
    keyDown(SDLK_RETURN);
    keyDown(SDLK_RIGHT);  // to Yes
    keyDown(SDLK_RETURN);
    frame();
    EXPECT_EQ(readSlot(1), "300 300 01 10 75 440 5 200 200 5 ");
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_FALSE(game->state.paused);
}

TEST_F(Slots, TheGameOverScreenOffersLoadBesideSpace)
{
    startPlaying();
    writeSlot(1, "176 112 02 6 75 440 5 300 300 4 ");
    // The last hit point goes to elf A.
    game->hero.hitPoints = 1;
    game->hero.placeAt(game->elfA.x, game->elfA.y);
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    frame();
    ASSERT_TRUE(game->state.gameOver());
    frame();
    const Button& load = game->menu.loadButton;
    EXPECT_EQ(load.normal.y, gameOverLoadY);
    loadFromSlot(1);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.gameOver());
    EXPECT_EQ(game->world.code.text(), "02");
    EXPECT_EQ(game->hero.hitPoints, 6);
    EXPECT_EQ(game->hero.centreX(), 176);
    EXPECT_EQ(game->elfB.hitPoints, 4);
    EXPECT_EQ(game->elfA.hitTimer, 0);
    EXPECT_FALSE(game->elfA.chasing);
    EXPECT_EQ(game->hero.facing, facingIdle);
    frame(3);
    EXPECT_TRUE(game->state.playing());
}

TEST_F(Slots, OnTheGameOverScreenLoadIsGreyedWithoutASaveAndSpaceStillRestarts)
{
    startPlaying();
    game->hero.hitPoints = 1;
    game->hero.placeAt(game->elfA.x, game->elfA.y);
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    frame(2);
    ASSERT_TRUE(game->state.gameOver());
    const Button& load = game->menu.loadButton;
    clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_EQ(game->notice.label.renderedText, russian.noSavesNotice);
    keyDown(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->hero.hitPoints, 10);
}

// Each way of leaving play, and taking a portal, writes the autosave naming the map of that
// moment, through the real frame; the player's slots stay as they were, to the byte and the
// time.
TEST_F(Slots, EveryTriggerWritesTheAutosaveAndNoPlayersSlot)
{
    enum class Act { portal, exitButton, windowClose, terminating, closeOverMenus };
    struct Trigger {
        const char* name;
        Act act;
        bool ends;  // the run ends after the frame
    };
    const Trigger triggers[] = {
        {"taking a portal", Act::portal, false},
        {"Exit in the pause menu", Act::exitButton, true},
        {"closing the window (SIGTERM and SIGINT come as the same event)", Act::windowClose, true},
        {"the system ending the program", Act::terminating, true},
        {"closing the window with the inventory and the pause menu open", Act::closeOverMenus, true},
    };
    const auto push = [](Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    };
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        startPlaying();
        game->elfA.aggroRange = 0;
        game->elfB.aggroRange = 0;
        for (int slot = 1; slot <= playerSlotCount; ++slot) {
            writeSlot(slot, "100 100 0" + std::to_string(slot) + " 3 75 440 5 200 200 5 ");
        }
        FileStamp before[playerSlotCount + 1];
        for (int slot = 1; slot <= playerSlotCount; ++slot) {
            before[slot] = stampOf(slot);
        }
        changeMap(game->world, "02");
        game->hero.placeAt(80, 80);
        frame();
        ASSERT_FALSE(slotExists(autosaveSlot));
        switch (trigger.act) {
        case Act::portal: {
            Cell cell;
            int logic = 0;
            ASSERT_TRUE(findWarp(game->world.map, cell, logic));
            game->hero.placeAt(cell.column * 32 + 16, cell.row * 32 + 16);
            keyDown(SDLK_SPACE);
            frame();
            keyUp(SDLK_SPACE);
            break;
        }
        case Act::exitButton: {
            keyDown(SDLK_ESCAPE);
            frame();
            const Button& exit = game->menu.exitButton;
            moveMouse(exit.normal.x + 10, exit.normal.y + 10);
            frame();
            pressMouse();
            break;
        }
        case Act::windowClose:
            push(SDL_QUIT);
            break;
        case Act::terminating:
            push(SDL_APP_TERMINATING);
            break;
        case Act::closeOverMenus:
            keyDown(SDLK_TAB);
            keyDown(SDLK_ESCAPE);
            frame();
            push(SDL_QUIT);
            break;
        }
        frame();
        EXPECT_EQ(!game->state.running, trigger.ends);
        ASSERT_TRUE(slotExists(autosaveSlot));
        SaveData written;
        parseSave(readSlot(autosaveSlot), written);
        // The map of that moment: after a portal the map it led to, else the map left.
        EXPECT_EQ(written.mapCode, game->world.code.text());
        if (trigger.ends) {
            EXPECT_EQ(written.mapCode, "02");
        } else {
            EXPECT_NE(written.mapCode, "02");
        }
        EXPECT_EQ(written.heroX, game->hero.centreX());
        for (int slot = 1; slot <= playerSlotCount; ++slot) {
            const FileStamp after = stampOf(slot);
            EXPECT_EQ(after.bytes, before[slot].bytes) << slot;
            EXPECT_EQ(after.modified, before[slot].modified) << slot;
        }
        // Once per run: the frames after the last do not write it again.
        if (trigger.ends) {
            const FileStamp last = stampOf(autosaveSlot);
            frame(2);
            EXPECT_EQ(stampOf(autosaveSlot).modified, last.modified);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Slots, LeavingTheMenuOrTheGameOverScreenWritesNoAutosave)
{
    startGame();
    frame();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_FALSE(game->state.running);
    EXPECT_FALSE(slotExists(autosaveSlot));
}

TEST_F(Slots, AFailedAutosaveIsOneWarningLineAndTheFailureNotice)
{
    // A folder where the autosave's file should be: the write cannot take its place.
    startPlaying();
    fs::create_directories(pathFromText(slotFilePath(game->saveFolder, autosaveSlot)));  // Windows: no folder before the first save
    Cell cell;
    int logic = 0;
    ASSERT_TRUE(findWarp(game->world.map, cell, logic));
    game->hero.placeAt(cell.column * 32 + 16, cell.row * 32 + 16);
    testing::internal::CaptureStderr();
    keyDown(SDLK_SPACE);
    frame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(game->world.code.text(), "01");  // the portal was taken all the same
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("not saved"), std::string::npos) << errors;
    EXPECT_TRUE(game->notice.shown());
    EXPECT_EQ(game->notice.label.renderedText, russian.notSavedNotice);
}

// A save whose map cannot be read is refused whole: the list marks it damaged, a Load of it
// changes nothing of the game and says so on screen, and no save writes such a code.
TEST_F(Slots, ASaveWhoseMapCannotBeReadIsRefusedWholeAndShownDamaged)
{
    struct Case {
        const char* name;
        const char* code;
        void (*spoil)(const fs::path& maps);
    };
    const Case cases[] = {
        {"a map that is missing", "02", [](const fs::path& maps) { fs::remove(maps / "map02.txt"); }},
#ifndef _WIN32  // Windows has no FIFOs in its file system
        {"a map that is a FIFO", "02",
         [](const fs::path& maps) {
             fs::remove(maps / "map02.txt");
             ASSERT_EQ(mkfifo((maps / "map02.txt").c_str(), 0600), 0);
         }},
#endif
        {"a map larger than any map", "02",
         [](const fs::path& maps) {
             std::ofstream(maps / "map02.txt", std::ios::binary) << std::string(maxTextFileBytes + 1, '1');
         }},
        {"a code that names no map", "99", [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.reset();
        tree = std::make_unique<DataTree>(DataTree::Maps::own);
        tree->writeMap("01", realMapText("01"));
        tree->writeMap("02", realMapText("02"));
        c.spoil(tree->data() / "map");
        startGame();
        writeSlot(1, std::string("100 120 ") + c.code + " 3 11 22 1 33 44 2 ");
        frame();
        // The world as the title makes it ahead of play: what a refused Load must leave.
        makePlayPictures(*game);
        const MapLayer logic = game->world.map.logic;
        const int heroX = game->hero.centreX();
        openLoadList();
        EXPECT_EQ(rowOf(1)->summary.state, SlotSummary::State::damaged);
        EXPECT_EQ(rowOf(1)->detail.renderedText, russian.damagedSlot);
        clickSlotRow(1);
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_EQ(game->notice.label.renderedText, russian.notLoadedNotice);
        // Straight through Load too, as when the map goes between the list and the click.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loadGame(*game, 1));
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(game->world.code.text(), "01");
        EXPECT_EQ(game->world.map.logic, logic);
        EXPECT_EQ(game->hero.centreX(), heroX);
        EXPECT_EQ(game->hero.hitPoints, 10);
        EXPECT_EQ(game->elfA.x, elfAStartX);
        EXPECT_EQ(game->elfB.hitPoints, elfStartHitPoints);
        TearDown();
        SetUp();
    }
}

TEST_F(Slots, AMapGoneBetweenTheListAndTheClickIsRefusedAndTheRowTurnsDamaged)
{
    tree.reset();
    tree = std::make_unique<DataTree>(DataTree::Maps::own);
    tree->writeMap("01", realMapText("01"));
    tree->writeMap("02", realMapText("02"));
    startGame();
    writeSlot(1, "100 120 02 3 11 22 1 33 44 2 ");
    frame();
    openLoadList();
    ASSERT_EQ(rowOf(1)->summary.state, SlotSummary::State::used);
    fs::remove(tree->data() / "map" / "map02.txt");
    clickSlotRow(1);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_EQ(game->world.code.text(), "01");
    EXPECT_EQ(game->notice.label.renderedText, russian.notLoadedNotice);
    EXPECT_EQ(rowOf(1)->summary.state, SlotSummary::State::damaged);
}

TEST_F(Slots, NoSaveIsWrittenWhileTheMapOnScreenHasNoFile)
{
    tree.reset();
    tree = std::make_unique<DataTree>(DataTree::Maps::own);
    tree->writeMap("01", realMapText("01"));
    startPlaying();
    fs::remove(tree->data() / "map" / "map01.txt");
    saveToSlot(1);
    EXPECT_FALSE(slotExists(1));
    EXPECT_EQ(game->notice.label.renderedText, russian.notSavedNotice);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_FALSE(slotExists(autosaveSlot));
}

TEST_F(Slots, TheSettingsPanelShowsWhereTheSavesAre)
{
    startGame();
    frame();
    keyDown(SDLK_F2);
    frame();
    ASSERT_TRUE(game->state.settingsOpen);
    const std::string shown = game->saveFolderLabel.renderedText;
    const std::string expected =
        shownSaveFolder(playerFolder(defaultSaveFolder), fs::current_path().string(), std::getenv("HOME"));
    EXPECT_EQ(shown, utf8FromCp1251(russian.savesFolder) + expected);
    EXPECT_EQ(game->saveFolderLabel.renderedCoding, TextCoding::utf8);
    EXPECT_GT(game->saveFolderLabel.sprite.w, 0);
    // On its plate under the panel, inside the window.
    EXPECT_GE(game->saveFolderLabel.sprite.y, panelY + panelHeight);
    EXPECT_GE(game->saveFolderLabel.sprite.x, 0);
    EXPECT_LE(game->saveFolderLabel.sprite.x + game->saveFolderLabel.sprite.w, 800);
}

TEST(SaveFolder, IsShownAbsoluteWithTheHomeFolderAsTilde)
{
#ifdef _WIN32
    GTEST_SKIP() << "the table's folders are POSIX paths; Windows writes its own with backslashes";
#endif
    struct Case {
        const char* folder;
        const char* working;
        const char* home;
        const char* shown;
    };
    for (const Case& c : {
             Case{"data/save", "/home/ann/.local/share/quendrath", "/home/ann", "~/.local/share/quendrath/data/save"},
             Case{"data/save", "/home/ann/.local/share/quendrath", "/home/ann/", "~/.local/share/quendrath/data/save"},
             Case{"data/save", "/home/annie/game", "/home/ann", "/home/annie/game/data/save"},
             Case{"data/save", "/srv/game", nullptr, "/srv/game/data/save"},
             Case{"data/save", "/srv/game", "", "/srv/game/data/save"},
             Case{"data/save", "/", "/", "/data/save"},
             Case{"/var/saves/", "/home/ann", "/home/ann", "/var/saves"},
             Case{"data/save", "/home/ann", "/home/ann", "~/data/save"},
         }) {
        EXPECT_EQ(shownSaveFolder(c.folder, c.working, c.home), c.shown) << c.working << " " << (c.home ? c.home : "-");
    }
}

TEST(SlotTime, IsWrittenInTheGamesWordsInTheLocalesOrderAndClock)
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 9;
    when.tm_hour = 19;
    when.tm_min = 5;
    const Texts& english = textsFor(Language::english);
    EXPECT_EQ(formatTimeWritten(when, english, {}), "9 Dec 2026, 19:05");
    EXPECT_EQ(formatTimeWritten(when, english, {true, true}), "Dec 9, 2026, 7:05 PM");
    EXPECT_EQ(formatTimeWritten(when, russian, {}), "9 \xE4\xE5\xEA 2026, 19:05");  // "9 дек 2026"
    when.tm_hour = 0;
    EXPECT_EQ(formatTimeWritten(when, english, {false, true}), "9 Dec 2026, 12:05 AM");
    when.tm_hour = 12;
    EXPECT_EQ(formatTimeWritten(when, english, {false, true}), "9 Dec 2026, 12:05 PM");
    when.tm_mon = 0;
    EXPECT_EQ(formatTimeWritten(when, english, {}), "9 Jan 2026, 12:05");
}

// The formats as glibc's locales give them.
TEST(SlotTime, TheLocalesOrderAndClockComeFromItsFormats)
{
    struct Case {
        const char* locale;
        const char* date;
        const char* time;
        TimeConventions expected;
    };
    for (const Case& c : {Case{"C", "%m/%d/%y", "%H:%M:%S", {true, false}},
                          Case{"en_US", "%m/%d/%Y", "%r", {true, true}},
                          Case{"en_GB", "%d/%m/%y", "%T", {false, false}},
                          Case{"ru_RU", "%d.%m.%Y", "%T", {false, false}},
                          Case{"de_DE", "%d.%m.%Y", "%T", {false, false}},
                          Case{"ja_JP", "%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "%H\xE6\x99\x82%M\xE5\x88\x86%S\xE7\xA7\x92", {true, false}},
                          Case{"en_AU", "%d/%m/%y", "%I:%M:%S %p", {false, true}},
                          Case{"a locale without formats", nullptr, nullptr, {false, false}}}) {
        const TimeConventions got = conventionsOf(c.date, c.time);
        EXPECT_EQ(got.monthFirst, c.expected.monthFirst) << c.locale;
        EXPECT_EQ(got.twelveHour, c.expected.twelveHour) << c.locale;
    }
    // No locale chosen: the day first, 24 hours, whatever C's own formats say.
    for (const char* unset : {"C", "POSIX", "C.UTF-8"}) {
        setenv("LC_ALL", unset, 1);
        const TimeConventions got = playerTimeConventions();
        EXPECT_FALSE(got.monthFirst) << unset;
        EXPECT_FALSE(got.twelveHour) << unset;
    }
    unsetenv("LC_ALL");
}

TEST(SlotText, MapsAreNamedAndOtherCodesShownAsTheyAre)
{
    const Texts& english = textsFor(Language::english);
    EXPECT_EQ(mapDisplayName("01", english), "Village edge");
    EXPECT_EQ(mapDisplayName("03", english), "Old ruins");
    EXPECT_EQ(mapDisplayName("04", english), "Map 04");
    EXPECT_EQ(mapDisplayName("02", russian), russian.mapNames[1]);
}

// A tap (press and release in one frame's events: a touchpad, a remote desktop) is a press for
// that frame: it opens the list, picks a slot and answers the question as a held click does.
TEST_F(Slots, TapsOpenTheListPickASlotAndAnswerTheQuestion)
{
    startPlaying();
    game->elfA.aggroRange = 0;
    writeSlot(2, "100 100 02 7 75 440 5 200 200 5 ");
    keyDown(SDLK_ESCAPE);
    frame();
    const auto tap = [this](int x, int y) {
        moveMouse(x, y);
        pressMouse();
        releaseMouse();
        frame();
        frame();  // the tap's release takes effect here
    };
    const Button& save = game->menu.saveButton;
    tap(save.normal.x + 10, save.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    const Sprite row = slotRowArea(game->slotList, 1);  // slot 2
    tap(row.x + 30, row.y + 20);
    ASSERT_EQ(game->slotList.confirming, 1);
    tap(game->slotList.answers.yes.normal.x + 10, game->slotList.answers.yes.normal.y + 10);
    EXPECT_EQ(readSlot(2), "300 300 01 10 75 440 5 200 200 5 ");
    EXPECT_FALSE(game->state.paused);
    EXPECT_EQ(game->hero.facing, facingIdle);
}
