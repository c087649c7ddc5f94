// A control takes only a press that began while it was on screen: a double click whose first
// press opens a list or the overwrite question does not pick a slot or answer Yes with its
// second, and a press held on from before a menu opened presses none of its buttons.
#include "play/slots_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"
#include "ui/slot_list.h"

namespace {

const char* const usedSave = "100 100 02 7 75 440 5 200 200 5 ";

void pushButton(Uint32 type, Uint8 clicks)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    SDL_PushEvent(&event);
}

bool overlaps(const Sprite& a, const Sprite& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

class DoubleClicks : public GameInOwnTree {
protected:
    // A player's double click at (x, y): two presses 80 ms apart, five frames at 60 Hz, the
    // second counted by the system as the second click, as SDL gives it.
    void doubleClick(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pushButton(SDL_MOUSEBUTTONDOWN, 1);
        frame();
        pushButton(SDL_MOUSEBUTTONUP, 1);
        frame(4);
        pushButton(SDL_MOUSEBUTTONDOWN, 2);
        frame();
        pushButton(SDL_MOUSEBUTTONUP, 2);
        frame(2);
    }

    void doubleClickOn(const Button& button) { doubleClick(button.normal.x + 30, button.normal.y + 10); }

    void loseLastHitPoint()
    {
        game->hero.hitPoints = 0;
        frame(2);
        ASSERT_TRUE(game->state.gameOver());
    }
};

TEST_F(DoubleClicks, OnAMenuButtonOpenTheListAndPickNoSlotUnderThePointer)
{
    struct Case {
        const char* name;
        bool saving;  // Save in the pause menu, else Load
        bool afterDefeat;
    };
    for (const Case& c : {Case{"Save in the pause menu", true, false}, Case{"Load in the main menu", false, false},
                          Case{"Load after a defeat", false, true}}) {
        SCOPED_TRACE(c.name);
        if (c.saving) {
            startPlaying();
            game->elfA.aggroRange = 0;
            keyDown(SDLK_ESCAPE);
            frame();
        } else {
            startGame();
            if (c.afterDefeat) {
                startNewGame();
                loseLastHitPoint();
            }
        }
        // Slot 2's row opens under Save, slots 2 and 3 under Load: Save writes an empty one at
        // once, Load takes a used one at once.
        if (!c.saving) {
            writeSlot(2, usedSave);
            writeSlot(3, usedSave);
        }
        frame();
        const Button& button = c.saving ? game->menu.saveButton : game->menu.loadButton;
        const int pressY = button.normal.y + 10;
        bool underARow = false;
        doubleClickOn(button);
        EXPECT_TRUE(game->state.slotListOpen);
        for (int n = 0; n < game->slotList.rowCount; ++n) {
            const Sprite row = slotRowArea(game->slotList, n);
            underARow = underARow || (pressY >= row.y && pressY < row.y + row.h);
        }
        EXPECT_TRUE(underARow) << "the case shows nothing unless a row opens under the pointer";
        EXPECT_EQ(game->slotList.confirming, -1);
        EXPECT_FALSE(slotExists(1));
        if (c.saving) {
            EXPECT_FALSE(slotExists(2)) << "the second press saved into the row under it";
            EXPECT_TRUE(game->state.paused);
        } else {
            EXPECT_FALSE(game->state.playing()) << "the second press loaded the row under it";
            EXPECT_EQ(game->world.code.text(), "01");
        }
        // The next press is the list's: a row is picked.
        if (game->state.slotListOpen) {
            clickSlotRow(c.saving ? 2 : 3);
        }
        EXPECT_FALSE(game->state.slotListOpen);
        if (c.saving) {
            EXPECT_EQ(readSlot(2), "300 300 01 10 75 440 5 200 200 5 ");
        } else {
            EXPECT_TRUE(game->state.playing());
            EXPECT_EQ(game->world.code.text(), "02");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DoubleClicks, OnAUsedSlotAskTheQuestionAndLeaveTheSaveAsItWas)
{
    startPlaying();
    game->elfA.aggroRange = 0;
    for (int slot = 1; slot <= playerSlotCount; ++slot) {
        writeSlot(slot, usedSave);
    }
    keyDown(SDLK_ESCAPE);
    frame();
    clickFrameByFrame(game->menu.saveButton.normal.x + 10, game->menu.saveButton.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    const SlotList& list = game->slotList;
    // No Yes lies under a row of the list, where the press that asks the question lands.
    for (int n = 0; n < list.rowCount; ++n) {
        EXPECT_FALSE(overlaps(list.answers.yes.normal, slotRowArea(list, n))) << "row " << n;
    }
    for (int slot = 1; slot <= playerSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const Sprite row = slotRowArea(list, slot - 1);
        doubleClick(row.x + 300, row.y + 40);
        ASSERT_EQ(list.confirming, slot - 1);
        EXPECT_EQ(readSlot(slot), usedSave);
        clickNo();
        ASSERT_TRUE(game->state.slotListOpen);
    }
    // Yes, pressed on its own, writes.
    const Sprite row = slotRowArea(list, 2);
    clickFrameByFrame(row.x + 300, row.y + 40);
    clickYes();
    EXPECT_EQ(readSlot(3), "300 300 01 10 75 440 5 200 200 5 ");
}

// A press begun in play under the inventory and held while the pause menu opens over it
// presses none of the menu's buttons; let go and pressed again, it does.
TEST_F(DoubleClicks, APressHeldFromBeforeAMenuOpenedPressesNothingOnIt)
{
    startPlaying();
    const Button& resume = game->menu.resumeButton;
    keyDown(SDLK_TAB);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    moveMouse(resume.normal.x + 30, resume.normal.y + 20);
    frame();
    pressMouse();
    frame();
    keyDown(SDLK_ESCAPE);
    frame(3);
    ASSERT_TRUE(game->state.paused);
    releaseMouse();
    frame();
    EXPECT_TRUE(game->state.paused) << "the held press pressed Resume";
    pressMouse();
    frame();
    releaseMouse();
    frame();
    EXPECT_FALSE(game->state.paused);
}
