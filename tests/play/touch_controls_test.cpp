// A touchscreen player's controls in play: shown from the first touch, hidden again by a key or
// the mouse, each standing for its key without walking anybody, the portal's taken from the
// control, the prompt or the hero, and every map blocked under them.
#include <SDL_touch.h>

#include "support/game_fixture.h"
#include "play/language_step.h"
#include "play/modes.h"
#include "ui/key_names.h"
#include "ui/texts.h"
#include "ui/touch_controls.h"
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

// With the controls shown the prompt over the hero on a portal says to tap it, in the game's
// language, and fits in the picture on the rightmost portal; a key brings the key's words back.
TEST_F(TouchControlFrames, OnAPortalThePromptSaysToTapIt)
{
    const std::pair<Language, const char*> cases[] = {
        {Language::english, "Tap here to enter"},
        {Language::russian, "\xCA\xEE\xF1\xED\xE8\xF2\xE5\xF1\xFC, \xF7\xF2\xEE\xE1\xFB \xE2\xEE\xE9\xF2\xE8"},  // Коснитесь, чтобы войти
    };
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(languageCode(language));
        applyLanguage(*game, language);
        changeMap(game->world, "01");
        game->hero.placeAt(portalX, portalY);
        tap(400, 300);  // the controls shown; the hero sets off towards the tap...
        frame();
        game->hero.placeAt(portalX, portalY);  // ...and is put back on the portal, standing
        game->route.clear();
        frame();
        ASSERT_NE(warpUnderHero(game->world.map, game->hero.rect()), 0);
        EXPECT_EQ(game->warpPrompt.renderedText, words);
        const Sprite& prompt = game->warpPrompt.sprite;
        EXPECT_LE(prompt.x + prompt.w + 1, 800) << "the prompt runs off the picture";

        keyDown(SDLK_z);
        keyUp(SDLK_z);
        frame();
        EXPECT_EQ(game->warpPrompt.renderedText, warpPromptText(language, game->settings.keys));
    }
}

// The story's cards say to tap them once the controls are shown: New game's intro card and the
// ending, in the game's language.
namespace {

class TouchStoryCards : public GameInOwnTree {};

}  // namespace

TEST_F(TouchStoryCards, SayToTapThemWithTheControlsShown)
{
    struct Case {
        Language language;
        const char* intro;
        const char* ending;
    };
    const Case cases[] = {
        {Language::english, "Tap: begin", "Tap: main menu"},
        {Language::russian, "\xCA\xEE\xF1\xED\xE8\xF2\xE5\xF1\xFC: \xED\xE0\xF7\xE0\xF2\xFC",  // Коснитесь: начать
         "\xCA\xEE\xF1\xED\xE8\xF2\xE5\xF1\xFC: \xE3\xEB\xE0\xE2\xED\xEE\xE5 \xEC\xE5\xED\xFE"},  // Коснитесь: главное меню
    };
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(languageCode(c.language));
        applyLanguage(*game, c.language);
        frame();
        ASSERT_TRUE(game->state.inTitle());
        const Button& newGame = game->menu.newGameButton;
        tap(newGame.normal.x + newGame.normal.w / 2, newGame.normal.y + newGame.normal.h / 2);
        frame(2);
        ASSERT_TRUE(game->state.introOpen);
        EXPECT_EQ(game->introCard.hint.renderedText, c.intro);

        showEnding(*game);
        frame();
        EXPECT_EQ(game->storyCard.hint.renderedText, c.ending);
        endingToTitle(*game);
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

// Where the controls stand for a window and the picture's place in it: in the field's corners
// while 64 game pixels there are a finger's width, or while the bars leave no room; otherwise
// beside the picture, a finger's width or more, inside the window, off the picture and apart.
TEST(TouchPlacement, BesideThePictureOnlyWhereItIsShownSmallAndTheBarsHaveRoom)
{
    struct Case {
        const char* name;
        int windowWidth;
        int windowHeight;
        SDL_Rect picture;
        bool beside;
    };
    const Case cases[] = {
        {"the game's own window", 800, 600, {0, 0, 800, 600}, false},
        {"a large screen", 1920, 1080, {240, 0, 1440, 1080}, false},
        {"44 points exactly: 64 game pixels at 0.6875", 700, 900, {0, 209, 550, 412}, false},
        {"a phone held upright", 390, 740, {0, 224, 390, 292}, true},
        {"a phone held sideways", 844, 350, {189, 0, 466, 350}, true},
        {"a small window with no bars", 400, 300, {0, 0, 400, 300}, false},
        {"bars thinner than a control", 420, 340, {0, 12, 420, 315}, false},
    };
    for (const Case& c : cases) {
        const TouchPlacement placement = placeTouchControls(c.windowWidth, c.windowHeight, c.picture);
        EXPECT_EQ(placement.besidePicture, c.beside) << c.name;
        if (!placement.besidePicture) {
            for (int n = 0; n < touchControlCount; ++n) {
                const Sprite corner = touchControlArea(static_cast<TouchControl>(n));
                const SDL_Rect& area = placement.areas[static_cast<size_t>(n)];
                EXPECT_TRUE(area.x == corner.x && area.y == corner.y && area.w == corner.w && area.h == corner.h) << c.name;
            }
            continue;
        }
        const SDL_Rect window{0, 0, c.windowWidth, c.windowHeight};
        for (int n = 0; n < touchControlCount; ++n) {
            const SDL_Rect& area = placement.areas[static_cast<size_t>(n)];
            EXPECT_GE(area.w, fingerWidth) << c.name << ", control " << n;
            EXPECT_GE(area.h, fingerWidth) << c.name << ", control " << n;
            SDL_Rect inside{};
            EXPECT_TRUE(SDL_IntersectRect(&area, &window, &inside) && SDL_RectEquals(&inside, &area))
                << c.name << ", control " << n << " leaves the window";
            EXPECT_FALSE(SDL_HasIntersection(&area, &c.picture)) << c.name << ", control " << n << " lies on the picture";
            for (int m = n + 1; m < touchControlCount; ++m) {
                EXPECT_FALSE(SDL_HasIntersection(&area, &placement.areas[static_cast<size_t>(m)]))
                    << c.name << ", controls " << n << " and " << m;
            }
        }
        // Pause and the help at the top, the inventory and the portal at the bottom; pause and
        // the inventory on the left.
        const auto at = [&](TouchControl control) { return placement.areas[static_cast<size_t>(control)]; };
        EXPECT_LT(at(TouchControl::pause).y, at(TouchControl::inventory).y) << c.name;
        EXPECT_LT(at(TouchControl::help).y, at(TouchControl::portal).y) << c.name;
        EXPECT_LT(at(TouchControl::pause).x, at(TouchControl::help).x) << c.name;
        EXPECT_LT(at(TouchControl::inventory).x, at(TouchControl::portal).x) << c.name;
    }
}

namespace {

// A phone's window: the picture across its width, black bars above and below.
class TouchControlsOnAPhone : public TouchControlFrames {
protected:
    void SetUp() override
    {
        TouchControlFrames::SetUp();
        SDL_SetWindowSize(game->window, 390, 740);
        frame();
    }

    // A finger down and up at a point of the window's own (not the picture's).
    void fingerAt(int x, int y)
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(game->window, &width, &height);
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event event{};
            event.type = type;
            event.tfinger.x = static_cast<float>(x) / static_cast<float>(width);
            event.tfinger.y = static_cast<float>(y) / static_cast<float>(height);
            SDL_PushEvent(&event);
        }
    }

    SDL_Point middleBeside(TouchControl control) const
    {
        const SDL_Rect& area = game->touch.placement.areas[static_cast<size_t>(control)];
        return {area.x + area.w / 2, area.y + area.h / 2};
    }
};

}  // namespace

// Shown small, the controls stand in the bars beside the picture, drawn there at a finger's
// size; a finger on one there is its key, and walks nobody.
TEST_F(TouchControlsOnAPhone, TheControlsStandBesideThePictureAndAFingerThereIsTheirKey)
{
    fingerAt(195, 370);  // on the picture: the controls show
    frame(2);
    ASSERT_TRUE(game->touch.shown);
    ASSERT_TRUE(game->touch.placement.besidePicture);
    const SDL_Rect pause = game->touch.placement.areas[static_cast<size_t>(TouchControl::pause)];
    EXPECT_GE(pause.w, fingerWidth);
    const SDL_Color wood = pixel(pause.x + pause.w / 8, pause.y + pause.h / 2);
    EXPECT_TRUE(wood.r == 0x8f && wood.g == 0x56 && wood.b == 0x3b) << describe(wood) << ": the pause plate beside the picture";
    const SDL_Color bar = pixel(pause.x + pause.w + 20, pause.y + pause.h / 2);
    EXPECT_TRUE(bar.r == 0 && bar.g == 0 && bar.b == 0) << describe(bar) << ": the bar beside it";

    frame(120);  // the walk toward the first finger, over
    const int heroX = game->hero.centreX();
    const int heroY = game->hero.centreY();
    const SDL_Point at = middleBeside(TouchControl::pause);
    fingerAt(at.x, at.y);
    frame();
    EXPECT_TRUE(game->state.paused);
    fingerAt(at.x, at.y);
    frame();
    EXPECT_FALSE(game->state.paused);
    const SDL_Point inventory = middleBeside(TouchControl::inventory);
    fingerAt(inventory.x, inventory.y);
    frame();
    EXPECT_TRUE(game->state.inventoryOpen);
    frame(20);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_EQ(game->hero.centreY(), heroY);
}

// In the pause menu only the pause control is offered: the help's corner holds the settings
// gear there, which a tap opens.
TEST_F(TouchControlFrames, InThePauseMenuTheGearIsTappedNotTheHelp)
{
    tap(400, 300);
    frame(120);
    const SDL_Point pause = middleOf(TouchControl::pause);
    tap(pause.x, pause.y);
    frame();
    ASSERT_TRUE(game->state.paused);
    frame();
    EXPECT_TRUE(plateShown(TouchControl::pause));
    EXPECT_FALSE(plateShown(TouchControl::help));
    const Button& gear = game->settingsPanel.gear;
    tap(gear.normal.x + gear.normal.w / 2, gear.normal.y + gear.normal.h / 2);
    frame();
    EXPECT_TRUE(game->state.settingsOpen);
    EXPECT_FALSE(game->state.helpOpen);
}

// After a defeat on a touchscreen the hint's line says to tap it, and a tap on it starts again
// as Space does; a tap elsewhere on the screen does not.
TEST_F(TouchControlFrames, AfterADefeatATapOnTheHintStartsAgain)
{
    tap(400, 300);
    frame(2);
    game->hero.hitPoints = 0;
    frame(2);
    ASSERT_TRUE(game->state.gameOver());
    EXPECT_EQ(game->gameOverHint.renderedText, textsFor(game->hud.language).tapToStartAgain);
    tap(60, 60);
    frame(3);
    EXPECT_TRUE(game->state.gameOver()) << "a tap beside the hint started again";
    const Sprite hint = game->gameOverHint.sprite;
    tap(hint.x + hint.w / 2, hint.y + hint.h / 2);
    frame();
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->hero.hitPoints, 10);
}
