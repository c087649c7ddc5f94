// A touchscreen player's controls in play: shown from the first touch, hidden again by a key or
// the mouse, each standing for its key without walking anybody, the portal's taken from the
// control, the prompt or the hero, and every map blocked under them.
#include <SDL_touch.h>

#include "support/game_fixture.h"
#include "world/warps.h"

namespace {

// The portal of map 01, cell (21, 9), leads to map 02.
constexpr int portalX = 21 * 32 + 16;
constexpr int portalY = 9 * 32 + 16;

class TouchControlFrames : public GameInOwnTree {
protected:
    void SetUp() override
    {
        GameInOwnTree::SetUp();
        startPlaying();
        frame();
    }

    static SDL_Point middleOf(TouchControl control)
    {
        const Sprite area = touchControlArea(control);
        return {area.x + area.w / 2, area.y + area.h / 2};
    }

    // Whether the control's plate is drawn: its wood beside the sign, in the plate's colour.
    bool plateShown(TouchControl control)
    {
        const Sprite area = touchControlArea(control);
        const SDL_Color c = pixel(area.x + 8, area.y + area.h / 2);
        return c.r == 0x8f && c.g == 0x56 && c.b == 0x3b;
    }
};

}  // namespace

TEST_F(TouchControlFrames, AFingerShowsThemAndAKeyOrTheMouseHidesThemAgain)
{
    EXPECT_FALSE(plateShown(TouchControl::pause)) << "shown before any touch";
    tap(400, 300);
    frame();
    EXPECT_TRUE(plateShown(TouchControl::pause));
    EXPECT_TRUE(plateShown(TouchControl::help));
    EXPECT_TRUE(plateShown(TouchControl::inventory));
    EXPECT_FALSE(plateShown(TouchControl::portal)) << "the portal's control off a portal";

    keyDown(SDLK_t);
    keyUp(SDLK_t);
    frame();
    EXPECT_FALSE(plateShown(TouchControl::pause)) << "still shown after a key";

    tap(400, 300);
    frame();
    ASSERT_TRUE(plateShown(TouchControl::pause));
    moveMouse(410, 300);
    frame();
    EXPECT_FALSE(plateShown(TouchControl::pause)) << "still shown after the mouse moved";
}

TEST_F(TouchControlFrames, EachControlIsItsKeyAndItsPressWalksNobody)
{
    struct Case {
        const char* name;
        TouchControl control;
        bool GameState::*opened;
    };
    const Case cases[] = {
        {"pause", TouchControl::pause, &GameState::paused},
        {"inventory", TouchControl::inventory, &GameState::inventoryOpen},
        {"help", TouchControl::help, &GameState::helpOpen},
    };
    tap(400, 300);
    frame(120);  // the hero's walk to the first tap, over
    for (const Case& c : cases) {
        const int heroX = game->hero.centreX();
        const int heroY = game->hero.centreY();
        const SDL_Point at = middleOf(c.control);
        tap(at.x, at.y);
        frame();
        EXPECT_TRUE(game->state.*c.opened) << c.name << " did not open";
        tap(at.x, at.y);
        frame();
        EXPECT_FALSE(game->state.*c.opened) << c.name << " did not close again";
        frame(20);
        EXPECT_EQ(game->hero.centreX(), heroX) << c.name << "'s taps walked the hero";
        EXPECT_EQ(game->hero.centreY(), heroY) << c.name << "'s taps walked the hero";
    }
}

TEST_F(TouchControlFrames, OnAPortalTheControlThePromptOrTheHeroTakesIt)
{
    struct Case {
        const char* name;
        int x;
        int y;
    };
    const Sprite portal = touchControlArea(TouchControl::portal);
    const Case cases[] = {
        {"the portal's control", portal.x + 32, portal.y + 32},
        {"the prompt", portalX - 16 - 40 + 10, portalY - 24 - 20 + 8},  // the prompt's corner is 40 left of and 20 above the hero's
        {"the hero", portalX, portalY},
    };
    for (const Case& c : cases) {
        changeMap(game->world, "01");
        game->hero.placeAt(portalX, portalY);
        tap(400, 300);  // the controls shown; the hero sets off towards the tap...
        frame();
        game->hero.placeAt(portalX, portalY);  // ...and is put back on the portal, standing
        game->route.clear();
        frame();
        ASSERT_NE(warpUnderHero(game->world.map, game->hero.rect()), 0);
        EXPECT_TRUE(plateShown(TouchControl::portal)) << c.name << ": the portal's control is not shown on a portal";
        tap(c.x, c.y);
        frame();
        EXPECT_TRUE(game->world.code.is("02")) << c.name << " did not take the portal";
    }
}

// With the mouse, a click on the hero standing on a portal walks as it always did.
TEST_F(TouchControlFrames, AMouseClickOnTheHeroOnAPortalTakesNoPortal)
{
    game->hero.placeAt(portalX, portalY);
    frame();
    click(portalX + 5, portalY);
    frame();
    releaseMouse();
    frame();
    EXPECT_TRUE(game->world.code.is("01"));
}

TEST_F(TouchControlFrames, EveryMapIsBlockedUnderEveryControl)
{
    for (const char* code : {"01", "02", "03"}) {
        changeMap(game->world, code);
        for (int n = 0; n < touchControlCount; ++n) {
            const Sprite area = touchControlArea(static_cast<TouchControl>(n));
            for (int row = area.y / 32; row * 32 < area.y + area.h; ++row) {
                for (int column = area.x / 32; column * 32 < area.x + area.w; ++column) {
                    EXPECT_EQ(game->world.map.logicAt(row, column), logicBlocked)
                        << "map " << code << ", cell (" << column << ", " << row << ") under a control is not blocked";
                }
            }
        }
    }
}
