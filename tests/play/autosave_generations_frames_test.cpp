// The autosave's generations as a player meets them, through the real frame: an older game
// loaded and left at once keeps the newer autosave, the newest three autosaves are kept, and
// Load lists the older ones under the player's slots, damaged ones as a damaged slot is.
#include <filesystem>
#include <string>

#include "play/save_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"
#include "ui/picture_probe.h"
#include "ui/slot_list.h"
#include "ui/texts.h"

namespace fs = std::filesystem;

namespace {

const Texts& russian = textsFor(Language::russian);

const std::string newerAutosave = "316 304 03 4 75 440 5 200 200 5 ";
const std::string olderSlot = "176 112 02 6 75 440 5 300 300 4 ";

}  // namespace

class Generations : public GameInOwnTree {
protected:
    void openLoadList()
    {
        const Button& load = game->menu.loadButton;
        clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
        ASSERT_TRUE(game->state.slotListOpen);
    }

    void pressButton(const Button& button)
    {
        clickFrameByFrame(button.normal.x + 10, button.normal.y + 10);
    }

    // Esc and Main menu: the autosave of leaving play, and the title again.
    void leaveToTitle()
    {
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        ASSERT_TRUE(game->state.paused);
        pressButton(game->menu.titleButton);
        ASSERT_TRUE(game->state.inTitle());
    }

    long long modifiedTime(int slot)
    {
        return static_cast<long long>(
            fs::last_write_time(slotFilePath(game->saveFolder, slot)).time_since_epoch().count());
    }

};

// Each way out of a game loaded from an older slot writes the autosave of that game, and the
// autosave it replaces, newer play, is there as the first generation; slot 1 is untouched.
TEST_F(Generations, AnOlderGameLoadedAndLeftAtOnceKeepsTheNewerAutosave)
{
    enum class Way { mainMenu, exitButton, windowClose };
    struct Case {
        const char* name;
        Way way;
    };
    for (const Case& c : {Case{"Main menu", Way::mainMenu}, Case{"Exit", Way::exitButton},
                          Case{"closing the window", Way::windowClose}}) {
        SCOPED_TRACE(c.name);
        startGame();
        writeSlot(autosaveSlot, newerAutosave);
        writeSlot(1, olderSlot);
        const long long slotWritten = modifiedTime(1);
        frame();
        openLoadList();
        clickSlotRow(1);
        ASSERT_TRUE(game->state.playing());
        ASSERT_EQ(game->world.code.text(), "02");
        switch (c.way) {
        case Way::mainMenu:
            leaveToTitle();
            break;
        case Way::exitButton:
            keyDown(SDLK_ESCAPE);
            frame();
            pressButton(game->menu.exitButton);
            break;
        case Way::windowClose: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            frame();
            break;
        }
        }
        EXPECT_EQ(readSlot(autosaveSlot), olderSlot) << "the loaded game's own autosave";
        EXPECT_EQ(readSlot(firstGenerationSlot), newerAutosave) << "the newer play, kept";
        EXPECT_FALSE(slotExists(firstGenerationSlot + 1));
        EXPECT_EQ(readSlot(1), olderSlot);
        EXPECT_EQ(modifiedTime(1), slotWritten);
        TearDown();
        SetUp();
    }
}

// A game that carries its autosave on writes over it where it lies, as often as it autosaves:
// loaded from the autosave, or writing its own twice.
TEST_F(Generations, AGameCarryingItsAutosaveOnWritesOverItInPlace)
{
    startGame();
    writeSlot(autosaveSlot, newerAutosave);
    frame();
    openLoadList();
    clickSlotRow(autosaveSlot);
    ASSERT_TRUE(game->state.playing());
    game->hero.placeAt(176, 112);
    leaveToTitle();
    const std::string first = readSlot(autosaveSlot);
    EXPECT_NE(first, newerAutosave);
    EXPECT_FALSE(slotExists(firstGenerationSlot));
    // Play again from it, somewhere else, and leave again: still the one autosave.
    openLoadList();
    clickSlotRow(autosaveSlot);
    game->hero.placeAt(208, 112);
    leaveToTitle();
    EXPECT_NE(readSlot(autosaveSlot), first);
    EXPECT_FALSE(slotExists(firstGenerationSlot));
}

// Four games in one run, each left for the title: the newest three autosaves are kept, newest
// first, and the oldest is dropped. Load lists the two older ones under the slots, on a panel
// grown downwards, and the oldest kept loads.
TEST_F(Generations, TheNewestThreeAutosavesAreKeptAndTheOldestDropped)
{
    startGame();
    frame();
    std::string autosaves[4];
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        startNewGame();
        frame();
        game->hero.hitPoints = 10 - n;  // each game its own
        leaveToTitle();
        autosaves[n] = readSlot(autosaveSlot);
        ASSERT_NE(autosaves[n].find(" 01 " + std::to_string(10 - n) + " "), std::string::npos) << autosaves[n];
    }
    EXPECT_EQ(readSlot(autosaveSlot), autosaves[3]);
    EXPECT_EQ(readSlot(firstGenerationSlot), autosaves[2]);
    EXPECT_EQ(readSlot(firstGenerationSlot + 1), autosaves[1]);
    for (int slot = 1; slot <= playerSlotCount; ++slot) {
        EXPECT_FALSE(slotExists(slot)) << slot;
    }

    openLoadList();
    const SlotList& list = game->slotList;
    ASSERT_EQ(list.rowCount, 6);
    const int order[] = {autosaveSlot, 1, 2, 3, firstGenerationSlot, firstGenerationSlot + 1};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(list.rows[n].slot, order[n]) << n;
    }
    EXPECT_EQ(list.rows[4].name.renderedText, russian.olderAutosaveNames[0]);
    EXPECT_EQ(list.rows[5].name.renderedText, russian.olderAutosaveNames[1]);
    const std::string detail = std::string(russian.mapNames[0]) + ", HP: 9/10, ";
    EXPECT_EQ(list.rows[5].detail.renderedText.substr(0, detail.size()), detail);
    clickSlotRow(firstGenerationSlot + 1);
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->hero.hitPoints, 9);
}

// The list as drawn, with none, one and two older autosaves: the rows of the autosave and the
// slots stay where they always stood (the scripted players click them there), the older ones
// follow below on a panel as much taller, its frame drawn whole inside the window, each older
// autosave marked with the autosave's clock and named where the autosave's name stands.
TEST_F(Generations, TheLoadListGrowsDownwardsByTheOlderAutosavesAndFitsTheWindow)
{
    startGame();
    writeSlot(autosaveSlot, newerAutosave);
    frame();
    for (int older = 0; older <= autosaveGenerations; ++older) {
        SCOPED_TRACE(older);
        if (older > 0) {
            writeSlot(firstGenerationSlot + older - 1, olderSlot);
        }
        openLoadList();
        frame();
        const SlotList& list = game->slotList;
        ASSERT_EQ(list.rowCount, 4 + older);
        const Sprite panel = list.panel;
        EXPECT_EQ(panel.x, slotPanelX);
        EXPECT_EQ(panel.y, slotPanelY);
        EXPECT_EQ(panel.h, 340 + 62 * older);
        EXPECT_LE(panel.y + panel.h, 600);
        const std::string picture =
            older == 0 ? "data/img/ui/slots_panel.png" : "data/img/ui/slots_panel_" + std::to_string(4 + older) + ".png";
        // The frame's four corners and the bottom edge, below the last row.
        EXPECT_TRUE(pictureShows(panel, picture.c_str(),
                                 {{3, 3}, {panel.w - 4, 3}, {3, panel.h - 4}, {panel.w - 4, panel.h - 4},
                                  {panel.w / 2, panel.h - 3}}));
        for (int n = 0; n < list.rowCount; ++n) {
            EXPECT_EQ(slotRowArea(list, n).y, 168 + 62 * n) << n;
        }
        const Sprite last = slotRowArea(list, list.rowCount - 1);
        EXPECT_LE(last.y + last.h, list.footer.sprite.y);
        EXPECT_LE(list.footer.sprite.y + list.footer.sprite.h, panel.y + panel.h);
        for (int n = 4; n < list.rowCount; ++n) {
            const SlotRow& row = list.rows[n];
            EXPECT_EQ(row.name.sprite.x, list.rows[0].name.sprite.x);
            const Sprite area = slotRowArea(list, n);
            Sprite mark = list.autosaveMark;
            mark.x = area.x + 14;
            mark.y = area.y + 7;
            EXPECT_TRUE(pictureShows(mark, "data/img/ui/autosave_mark.png", {{6, 0}, {5, 1}, {7, 1}, {6, 2}}));
        }
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        frame();
        ASSERT_FALSE(game->state.slotListOpen);
    }
}

// An older autosave that cannot be loaded shows as a damaged slot does, faded, and a press on
// it is refused with the notice; the game stays at the title.
TEST_F(Generations, ADamagedOlderAutosaveIsListedAndRefusedAsADamagedSlotIs)
{
    startGame();
    writeSlot(autosaveSlot, newerAutosave);
    writeSlot(firstGenerationSlot, "100 100 99 7 75 440 5 200 200 5 ");  // map 99: there is none
    fs::create_directories(slotFilePath(game->saveFolder, firstGenerationSlot + 1));  // no file at all
    frame();
    openLoadList();
    ASSERT_EQ(game->slotList.rowCount, 6);
    for (int slot : {firstGenerationSlot, firstGenerationSlot + 1}) {
        SCOPED_TRACE(slot);
        const SlotRow* row = &game->slotList.rows[slot];  // under the slots, in their order
        ASSERT_EQ(row->slot, slot);
        EXPECT_EQ(row->summary.state, SlotSummary::State::damaged);
        EXPECT_EQ(row->detail.renderedText, russian.damagedSlot);
        Uint8 alpha = 255;
        SDL_GetTextureAlphaMod(row->detail.sprite.texture, &alpha);
        EXPECT_LT(alpha, 255);
        game->notice.framesLeft = 0;  // the row before said it already
        clickSlotRow(slot);
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_TRUE(game->state.slotListOpen);
        EXPECT_TRUE(game->notice.shown());
        EXPECT_EQ(game->notice.label.renderedText, russian.notLoadedNotice);
    }
}

// An autosave over newer play that cannot be kept (a folder where the first generation goes) is
// not written: the newer play stays where it is, the failure is said as a failed autosave's,
// and Main menu asks before it leaves without saving, as after any failed autosave.
TEST_F(Generations, NewerPlayThatCannotBeKeptIsNotWrittenOver)
{
    startGame();
    writeSlot(autosaveSlot, newerAutosave);
    fs::create_directories(slotFilePath(game->saveFolder, firstGenerationSlot));
    frame();
    startNewGame();
    frame();
    keyDown(SDLK_ESCAPE);
    frame();
    keyUp(SDLK_ESCAPE);
    pressButton(game->menu.titleButton);
    EXPECT_TRUE(game->state.playing());
    EXPECT_TRUE(game->state.leaveQuestionOpen);
    EXPECT_EQ(readSlot(autosaveSlot), newerAutosave);
    EXPECT_TRUE(game->notice.shown());
    EXPECT_EQ(game->notice.label.renderedText, russian.notSavedNotice);
}
