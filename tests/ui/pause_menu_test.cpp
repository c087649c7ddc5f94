// The pause menu as frames of play: Esc opens it over a frozen world, Resume closes it, Main
// menu goes back to the title, Load and Save open the slots, Exit writes the autosave and ends
// the game.
#include <cmath>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/file_edge.h"
#include "play/frozen_step.h"
#include "ui/main_menu.h"
#include "ui/slot_list.h"
#include "support/game_fixture.h"
#include "save/save_file.h"
#include "ui/hud.h"

namespace {

constexpr int heroX = 80;  // the centre of free cell (2, 2) of map 01, away from the buttons
constexpr int heroY = 80;

// Each channel of an RGBA8888 pixel darkened by black at the frozen world's opacity.
Uint32 dimmed(Uint32 pixel)
{
    Uint32 out = pixel & 0xff;
    for (int shift = 8; shift < 32; shift += 8) {
        const Uint32 channel = (pixel >> shift) & 0xff;
        out |= (channel * static_cast<Uint32>(255 - frozenDimAlpha) / 255) << shift;
    }
    return out;
}

// Whether two pixels differ by at most one step in every colour channel (the blend's rounding).
bool nearly(Uint32 a, Uint32 b)
{
    for (int shift = 8; shift < 32; shift += 8) {
        const int x = static_cast<int>((a >> shift) & 0xff);
        const int y = static_cast<int>((b >> shift) & 0xff);
        if (x - y > 1 || y - x > 1) {
            return false;
        }
    }
    return true;
}

std::vector<Uint32> region(const SDL_Rect& r)
{
    std::vector<Uint32> pixels(static_cast<size_t>(r.w * r.h));
    SDL_RenderReadPixels(gRenderer, &r, SDL_PIXELFORMAT_RGBA8888, pixels.data(), r.w * 4);
    return pixels;
}

SDL_Rect rectOf(const Sprite& s)
{
    return SDL_Rect{s.x, s.y, s.w, s.h};
}

}  // namespace

class PauseMenu : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        startGame();
        startNewGame();
        moveMouse(100, 500);  // a free cell of the field, clear of every button
        frame();
        game->hero.placeAt(heroX, heroY);
        frame();
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        tree.reset();
    }

    void openPause()
    {
        keyDown(SDLK_ESCAPE);
        frame();
        ASSERT_TRUE(game->state.paused);
    }

    // What the same pixels show with only the map drawn.
    std::vector<Uint32> mapAlone(const SDL_Rect& r)
    {
        SDL_RenderClear(gRenderer);
        game->world.map.render();
        return region(r);
    }

    // What they show of the frozen world alone, as it is drawn under the pause menu.
    std::vector<Uint32> frozenWorldAlone(const SDL_Rect& r)
    {
        SDL_RenderClear(gRenderer);
        game->world.map.render();
        drawFrozenWorld(*game);
        return region(r);
    }

    // The map with the hero and the living elf on it, as they stood, undimmed.
    std::vector<Uint32> worldAsItStood(const SDL_Rect& r)
    {
        SDL_RenderClear(gRenderer);
        game->world.map.render();
        game->hero.drawStill();
        game->elfA.drawStill();
        return region(r);
    }

    void pointAt(const Button& button, int dy = 10)
    {
        moveMouse(button.normal.x + 20, button.normal.y + dy);
    }

};

// The pause menu freezes the world and shows it dimmed as it stood: the hero's and the elf's
// pixels, darkened, where they stopped.
TEST_F(PauseMenu, EscFreezesTheWorldAndShowsHeroAndElvesDimmedUntilEscAgain)
{
    // The hero walks right; elfA, near it, chases.
    game->elfA.placeAt(150, 150);
    click(200, 80);
    frame(6);
    ASSERT_NE(game->hero.facing, facingIdle);
    ASSERT_TRUE(game->elfA.chasing);

    openPause();
    const int heroCentreX = game->hero.centreX();
    const int elfX = game->elfA.x;
    const int elfY = game->elfA.y;
    const int elfTimer = game->elfA.hitTimer;
    const int warpPicture = game->warpAnimation.frame;
    const int warpTick = game->warpAnimation.tick;
    frame(40);
    EXPECT_EQ(game->hero.centreX(), heroCentreX);
    EXPECT_EQ(game->elfA.x, elfX);
    EXPECT_EQ(game->elfA.y, elfY);
    EXPECT_EQ(game->elfA.hitTimer, elfTimer);
    EXPECT_EQ(game->warpAnimation.frame, warpPicture);
    EXPECT_EQ(game->warpAnimation.tick, warpTick);

    const SDL_Rect heroRect = rectOf(game->hero.rect());
    const SDL_Rect elfRect = rectOf(game->elfA.rect());
    const std::vector<Uint32> heroShown = region(heroRect);
    const std::vector<Uint32> elfShown = region(elfRect);
    EXPECT_NE(heroShown, mapAlone(heroRect)) << "the hero is not drawn in the pause menu";
    EXPECT_NE(elfShown, mapAlone(elfRect)) << "the elf is not drawn in the pause menu";
    for (const auto& [shown, area, who] : {std::tuple{heroShown, heroRect, "hero"}, std::tuple{elfShown, elfRect, "elf"}}) {
        const std::vector<Uint32> stood = worldAsItStood(area);
        ASSERT_EQ(shown.size(), stood.size());
        int off = 0;
        for (size_t n = 0; n < shown.size(); ++n) {
            off += nearly(shown[n], dimmed(stood[n])) ? 0 : 1;
        }
        EXPECT_EQ(off, 0) << "pixels of the " << who << " not dimmed as it stood, of " << shown.size();
    }

    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_FALSE(game->state.paused);
    EXPECT_FALSE(tree->saveExists());
    const std::vector<Uint32> heroBack = region(heroRect);
    EXPECT_NE(heroBack, mapAlone(heroRect)) << "the hero is back once the menu is closed";
    frame(5);
    EXPECT_NE(game->hero.centreX(), heroCentreX);
}

TEST_F(PauseMenu, SaveStandsAt250AndExitIsMovedTo300OnEveryPauseFrame)
{
    const int left = 400 - game->menu.highlight.w / 2;
    EXPECT_EQ(game->menu.exitButton.normal.y, 380);  // as the main menu built it
    openPause();
    for (int pass = 0; pass < 2; ++pass) {
        const MainMenu& menu = game->menu;
        EXPECT_EQ(menu.saveButton.normal.x, left);
        EXPECT_EQ(menu.saveButton.normal.y, 250);
        for (const Sprite* s : {&menu.exitButton.normal, &menu.exitButton.hover}) {
            EXPECT_EQ(s->x, left);
            EXPECT_EQ(s->y, 300);
        }
        game->menu.exitButton.moveTo(left, 380);
        frame();
    }
    // On screen: both buttons where they stand, nothing where Exit was built.
    const SDL_Rect save = rectOf(game->menu.saveButton.normal);
    const SDL_Rect exit = rectOf(game->menu.exitButton.normal);
    const SDL_Rect builtExit{exit.x, 380, exit.w, exit.h};
    const std::vector<Uint32> shownSave = region(save);
    const std::vector<Uint32> shownExit = region(exit);
    const std::vector<Uint32> shownBelow = region(builtExit);
    EXPECT_NE(shownSave, mapAlone(save));
    EXPECT_NE(shownExit, mapAlone(exit));
    EXPECT_EQ(shownBelow, frozenWorldAlone(builtExit));
}

TEST_F(PauseMenu, TheHighlightFollowsTheMouseWithoutAPress)
{
    openPause();
    const SDL_Rect save = rectOf(game->menu.saveButton.normal);
    const std::vector<Uint32> plain = region(save);
    pointAt(game->menu.saveButton);
    frame();
    const std::vector<Uint32> hovered = region(save);
    EXPECT_NE(hovered, plain);
    EXPECT_TRUE(game->state.paused);
    EXPECT_FALSE(tree->saveExists());
}

TEST_F(PauseMenu, SaveOpensTheSlotsAndASlotPickedWritesItAndClosesTheMenu)
{
    openPause();
    pointAt(game->menu.saveButton);
    frame();
    const int clicks = game->audio.clicksPlayed;
    const int heroCentreX = game->hero.centreX();
    pressMouse();
    frame();
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_TRUE(game->state.paused);
    EXPECT_FALSE(tree->saveExists());
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 1);
    releaseMouse();
    frame();
    clickSlotRow(1);
    EXPECT_TRUE(tree->saveExists());
    EXPECT_EQ(tree->readSave().substr(0, 9), "80 80 01 ");
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_FALSE(game->state.paused);
    EXPECT_TRUE(game->state.running);
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 2);
    EXPECT_EQ(game->hero.centreX(), heroCentreX);
}

// The press that picks a slot is the list's alone: held on after the menu closes, over a free
// cell of the field, it neither searches a route nor walks the hero toward where the row was.
TEST_F(PauseMenu, APressHeldAfterASlotIsPickedNeverWalksTheHero)
{
    openPause();
    pointAt(game->menu.saveButton);
    clickFrameByFrame(game->menu.saveButton.normal.x + 20, game->menu.saveButton.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    const Sprite row = slotRowArea(game->slotList, 0);
    moveMouse(row.x + 30, row.y + 20);
    frame();
    const LastClick before = game->lastClick;
    pressMouse();
    frame();
    ASSERT_FALSE(game->state.paused);
    ASSERT_TRUE(tree->saveExists());
    const int clicks = game->audio.clicksPlayed;
    frame(60);  // still held over where the row was
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_EQ(game->hero.centreY(), heroY);
    EXPECT_EQ(game->lastClick.made, before.made) << "no route search for the slot's press";
    EXPECT_EQ(game->audio.clicksPlayed, clicks);
    // Let go and pressed again, the same spot is a cell of the field: the hero walks there.
    releaseMouse();
    frame();
    pressMouse();
    frame(2);
    EXPECT_EQ(game->lastClick.pointerCell, (Cell{(row.x + 30) / 32, (row.y + 20) / 32}));  // free on map 01
    EXPECT_NE(game->hero.facing, facingIdle);
}

// A press begun beside the buttons and dragged onto one presses nothing, in the pause menu as
// in the main menu; the press is still the field's once the menu closes.
TEST_F(PauseMenu, APressDraggedOntoAButtonDoesNotPressIt)
{
    for (const Button* button : {&game->menu.saveButton, &game->menu.exitButton}) {
        openPause();
        const int clicks = game->audio.clicksPlayed;
        moveMouse(button->normal.x - 40, button->normal.y + 10);  // left of it, on no button
        frame();
        pressMouse();
        frame();
        pointAt(*button);
        frame(3);
        EXPECT_TRUE(game->state.paused);
        EXPECT_TRUE(game->state.running);
        EXPECT_FALSE(tree->saveExists());
        EXPECT_EQ(game->audio.clicksPlayed, clicks);
        releaseMouse();
        frame();
        keyDown(SDLK_ESCAPE);
        frame();
        ASSERT_FALSE(game->state.paused);
    }
}

// The press began before the menu could be seen: no button of it takes the press. The next
// press on Save does.
TEST_F(PauseMenu, APressPendingWhenEscOpensTheMenuPressesNoneOfItsButtons)
{
    pointAt(game->menu.saveButton);
    frame();
    pressMouse();
    keyDown(SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(game->state.paused);
    EXPECT_FALSE(game->state.slotListOpen);
    frame(3);
    EXPECT_FALSE(game->state.slotListOpen);
    releaseMouse();
    frame();
    pressMouse();
    frame();
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_TRUE(game->state.paused);
}

TEST_F(PauseMenu, ResumeClosesTheMenuAsEscDoesAndItsPressWalksNobody)
{
    openPause();
    const Button& resume = game->menu.resumeButton;
    EXPECT_EQ(resume.normal.x, 400 - game->menu.highlight.w / 2);
    EXPECT_EQ(resume.normal.y, resumeButtonY);
    moveMouse(resume.normal.x + 20, resume.normal.y + 10);
    frame();
    const int clicks = game->audio.clicksPlayed;
    pressMouse();
    frame();
    EXPECT_FALSE(game->state.paused);
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 1);
    frame(30);  // held
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_FALSE(tree->saveExists());
}

TEST_F(PauseMenu, ExitEndsTheGameAfterThisFrameWritingTheAutosaveAlone)
{
    openPause();
    pointAt(game->menu.exitButton);
    frame();
    const int clicks = game->audio.clicksPlayed;
    pressMouse();
    frame();
    EXPECT_FALSE(game->state.running);
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 1);
    EXPECT_FALSE(tree->saveExists());
    EXPECT_TRUE(slotExists(autosaveSlot));
    EXPECT_EQ(readSlot(autosaveSlot).substr(0, 9), "80 80 01 ");
}

// Where a taller Save picture reaches over Exit, one press is one button's: Save, drawn and
// tested first, uses it (the slots open), and Exit does not see it.
TEST_F(PauseMenu, APressWhereTallerHitAreasOverlapIsTheFirstButtonsAlone)
{
    // A Save picture taller than the 50 pixels between the two buttons: the press Save uses
    // is used up and does not reach Exit.
    game->menu.saveButton.normal.h = 80;
    openPause();
    moveMouse(400, 310);
    frame();
    const int clicks = game->audio.clicksPlayed;
    pressMouse();
    frame();
    EXPECT_TRUE(game->state.slotListOpen);
    EXPECT_TRUE(game->state.running);
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 1);
}

TEST_F(PauseMenu, WithTheInventoryOpenEscStillOpensItAndTheButtonsDrawOverThePanel)
{
    keyDown(SDLK_TAB);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    const SDL_Rect saveSpot{410, 260, 1, 1};   // on the Save button, over the panel
    const SDL_Rect panelSpot{100, 200, 1, 1};  // on the panel, clear of the buttons
    const SDL_Rect heroSpot = rectOf(game->hero.rect());
    const std::vector<Uint32> inventorySave = region(saveSpot);
    const std::vector<Uint32> inventoryPanel = region(panelSpot);
    const std::vector<Uint32> inventoryHero = region(heroSpot);

    openPause();
    EXPECT_TRUE(game->state.inventoryOpen);
    const std::vector<Uint32> bothSave = region(saveSpot);
    const std::vector<Uint32> bothPanel = region(panelSpot);
    const std::vector<Uint32> bothHero = region(heroSpot);
    EXPECT_NE(bothSave, inventorySave) << "the buttons are drawn over the inventory";
    EXPECT_EQ(bothPanel, inventoryPanel) << "the inventory is drawn as before";
    EXPECT_EQ(bothHero, inventoryHero) << "neither the hero nor the panel changed where no button is";
    // And the buttons work there: Save and a slot close the pause menu, the inventory stays.
    pointAt(game->menu.saveButton);
    frame();
    pressMouse();
    frame();
    releaseMouse();
    frame();
    clickSlotRow(1);
    EXPECT_TRUE(tree->saveExists());
    EXPECT_FALSE(game->state.paused);
    EXPECT_TRUE(game->state.inventoryOpen);
}

// Main menu leaves the game for the title as leaving play does: the autosave holds the game
// left, no player's slot is touched, and the title plays its music and offers New game again.
TEST_F(PauseMenu, MainMenuGoesBackToTheTitleWithTheAutosaveWritten)
{
    openPause();
    const Button& title = game->menu.titleButton;
    EXPECT_EQ(title.normal.y, titleButtonY);
    pointAt(title);
    frame();
    const int clicks = game->audio.clicksPlayed;
    pressMouse();
    frame();
    EXPECT_EQ(game->audio.clicksPlayed, clicks + 1);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_TRUE(game->state.running);
    EXPECT_FALSE(game->state.paused);
    ASSERT_TRUE(slotExists(autosaveSlot));
    EXPECT_EQ(readSlot(autosaveSlot), "80 80 01 10 75 440 5 200 200 5 ");
    EXPECT_FALSE(tree->saveExists());
    releaseMouse();
    frame(3);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_TRUE(game->state.musicStarted);
    // The title's buttons stand where the main menu has them, whatever the pause menu moved.
    EXPECT_EQ(game->menu.loadButton.normal.y, loadButtonY);
    EXPECT_EQ(game->menu.exitButton.normal.y, exitButtonY);
    // Leaving the run from the title writes no second autosave over the first.
    std::filesystem::remove(slotFilePath(game->saveFolder, autosaveSlot));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    EXPECT_FALSE(game->state.running);
    EXPECT_FALSE(slotExists(autosaveSlot));
}

// Load in play: the slot list over the pause menu, and the slot chosen replaces the game at once.
TEST_F(PauseMenu, LoadOpensTheSlotsAndTheSlotChosenReplacesThisGame)
{
    writeSlot(1, "176 112 02 6 75 440 5 300 300 4 ");
    openPause();
    const Button& load = game->menu.loadButton;
    EXPECT_EQ(load.normal.y, pauseLoadY);
    pointAt(load);
    frame();
    pressMouse();
    frame();
    releaseMouse();
    frame();
    ASSERT_TRUE(game->state.slotListOpen);
    EXPECT_EQ(game->slotList.mode, SlotListMode::load);
    clickSlotRow(1);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.paused);
    EXPECT_FALSE(game->state.slotListOpen);
    EXPECT_EQ(game->world.code.text(), "02");
    EXPECT_EQ(game->hero.centreX(), 176);
    EXPECT_EQ(game->hero.hitPoints, 6);
    EXPECT_EQ(readSlot(1), "176 112 02 6 75 440 5 300 300 4 ");
}
