// New game's intro card through the real frame and the player's input: it lies over the frozen,
// dimmed first map from the frame after New game's; whatever press closes it does nothing else;
// nothing of the world runs while it is shown, so play resumes as from New game's frame; Load
// and a restart after a defeat show no card.
#include "play/game.h"
#include "support/game_fixture.h"
#include "support/test_maps.h"
#include "ui/quest_texts.h"

namespace {

int brightness(const SDL_Color& c)
{
    return c.r + c.g + c.b;
}

class IntroCard : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        for (const char* code : {"01", "02", "03"}) {
            tree->writeMap(code, openField());
        }
    }

    // The game started, New game pressed, and the frame after it: the card is shown.
    void toTheCard()
    {
        startGame();
        pressNewGame();
        frame();
        ASSERT_TRUE(game->state.introOpen);
    }
};

TEST_F(IntroCard, LiesOverTheDimmedFirstMapAboveTheHudFromTheFrameAfterNewGames)
{
    startGame();
    pressNewGame();
    EXPECT_EQ(game->quest.framesPlayed, 1) << "New game's own frame plays";
    EXPECT_TRUE(game->state.introOpen) << "and the card opens as it ends";
    const SDL_Color fieldBefore = pixel(20, 20);
    const SDL_Color hudBefore = pixel(700, 570);
    frame();
    ASSERT_TRUE(game->state.introOpen);
    const StoryCard& card = game->introCard;
    EXPECT_EQ(card.title.renderedText, questTextsFor(Language::russian).introTitle);
    EXPECT_EQ(card.lines[0].renderedText, questTextsFor(Language::russian).intro1);
    EXPECT_EQ(card.hint.renderedText, questTextsFor(Language::russian).introHint);
    // Above the HUD, inside the field.
    EXPECT_GE(card.panel.y, 0);
    EXPECT_LE(card.panel.y + card.panel.h, hudTop);
    // Outside the card the field is dimmed as the pause menu's frozen world is; the HUD is not.
    const SDL_Color fieldUnder = pixel(20, 20);
    EXPECT_LT(brightness(fieldUnder), brightness(fieldBefore) * 3 / 4);
    EXPECT_EQ(brightness(pixel(700, 570)), brightness(hudBefore));
    // The parchment: light, where the map beneath is dark grass.
    EXPECT_GT(brightness(pixel(400, card.panel.y + card.panel.h - 60)), 400);
    // The title and the hint are drawn: dark letters on the parchment.
    for (const TextLabel* label : {&card.title, &card.hint}) {
        int dark = 0;
        for (const SDL_Color& c : pixels(SDL_Rect{label->sprite.x, label->sprite.y, label->sprite.w, label->sprite.h})) {
            dark += brightness(c) < 250;
        }
        EXPECT_GT(dark, 20) << label->renderedText;
    }
}

TEST_F(IntroCard, SpeaksThePlayersLanguage)
{
    game->settingsFile.systemLanguage = Language::english;
    toTheCard();
    EXPECT_EQ(game->introCard.title.renderedText, questTextsFor(Language::english).introTitle);
    EXPECT_EQ(game->introCard.lines[5].renderedText, questTextsFor(Language::english).intro5);
}

// Every kind of press closes the card, and the press does nothing else, however long it is held
// on: no pause, no inventory, no route overlay, no help, no walk, no route search, no drink.
TEST_F(IntroCard, AnyPressClosesItAndDoesNothingElse)
{
    const Cell free{14, 9};  // east of the hero's start, on a field of grass
    struct Case {
        const char* name;
        SDL_Keycode key;  // none: a click on the free cell
    } cases[] = {
        {"a key of no action", SDLK_z},
        {"Esc", SDLK_ESCAPE},
        {"Space", SDLK_SPACE},
        {"the inventory's I", SDLK_i},
        {"the route overlay's T", SDLK_t},
        {"the help's F1", SDLK_F1},
        {"the drink's Q", SDLK_q},
        {"an arrow, held on", SDLK_RIGHT},
        {"a click on a free cell, held on", SDLK_UNKNOWN},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        toTheCard();
        const int heroX = game->hero.centreX();
        const int heroY = game->hero.centreY();
        if (one.key == SDLK_UNKNOWN) {
            click(free.column * 32 + 16, free.row * 32 + 16);
        } else {
            keyDown(one.key);
        }
        frame();
        EXPECT_FALSE(game->state.introOpen);
        frame(40);  // held on
        EXPECT_FALSE(game->state.paused);
        EXPECT_FALSE(game->state.inventoryOpen);
        EXPECT_FALSE(game->state.routeOverlay);
        EXPECT_FALSE(game->state.helpOpen);
        EXPECT_EQ(game->hero.facing, facingIdle);
        EXPECT_EQ(game->hero.centreX(), heroX);
        EXPECT_EQ(game->hero.centreY(), heroY);
        EXPECT_FALSE(game->lastClick.made) << "a route was searched";
        EXPECT_TRUE(game->route.empty()) << game->route;
        EXPECT_EQ(game->quest.potionsDrunk, 0);
        if (one.key == SDLK_UNKNOWN) {
            releaseMouse();
        } else {
            keyUp(one.key);
        }
        frame();
        endGame();
        game = std::make_unique<Game>();
        game->settingsFile.systemLanguage = Language::russian;
    }
    // A press after the card's is play's again: the arrow walks.
    toTheCard();
    closeIntroCard();
    const int heroX = game->hero.centreX();
    keyDown(SDLK_RIGHT);
    frame(20);
    keyUp(SDLK_RIGHT);
    EXPECT_GT(game->hero.centreX(), heroX);
}

// The window's own keys act and leave the card standing.
TEST_F(IntroCard, MuteLeavesItShown)
{
    toTheCard();
    keyDown(SDLK_m);
    frame();
    keyUp(SDLK_m);
    frame();
    EXPECT_TRUE(game->state.muted);
    EXPECT_TRUE(game->state.introOpen);
}

// Nothing runs under the card: an elf one frame from a blow stays so however long the card is
// read, and the time played does not grow. The frame of the closing press is frozen as well;
// the blow falls in the frame after it, as it would have in the frame after New game's.
TEST_F(IntroCard, TheWorldStandsStillUnderItAndRunsOnFromNewGamesFrame)
{
    toTheCard();
    Monster& elf = game->elfA;
    game->hero.placeAt(elf.x, elf.y);  // on the elf: contact
    elf.hitTimer = elf.hitInterval - 1;
    const int played = game->quest.framesPlayed;
    const int elfX = elf.x;
    const int elfY = elf.y;
    frame(300);
    EXPECT_EQ(game->hero.hitPoints, heroStartHitPoints);
    EXPECT_EQ(elf.hitTimer, elf.hitInterval - 1);
    EXPECT_EQ(elf.x, elfX);
    EXPECT_EQ(elf.y, elfY);
    EXPECT_EQ(game->quest.framesPlayed, played);
    closeIntroCard();
    EXPECT_EQ(game->hero.hitPoints, heroStartHitPoints) << "the closing frame ran the world";
    EXPECT_EQ(game->quest.framesPlayed, played);
    frame();
    EXPECT_LT(game->hero.hitPoints, heroStartHitPoints) << "the blow due in the next frame of play";
    EXPECT_EQ(game->quest.framesPlayed, played + 1);
}

// The save of a fresh game is the ten tokens it always was, the card read and closed.
TEST_F(IntroCard, AFreshGamesSaveAfterTheCardKeepsItsBytes)
{
    toTheCard();
    frame(100);
    closeIntroCard();
    saveToSlot(1);
    EXPECT_EQ(readSlot(1), "300 300 01 10 75 440 5 200 200 5 ");
}

TEST_F(IntroCard, NeitherLoadNorARestartAfterADefeatShowsIt)
{
    startGame();
    writeSlot(1, "300 300 01 10 75 440 5 200 200 5 ");
    const Button& load = game->menu.loadButton;
    clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
    ASSERT_TRUE(game->state.slotListOpen);
    clickSlotRow(1);
    ASSERT_TRUE(game->state.playing());
    frame(5);
    EXPECT_FALSE(game->state.introOpen) << "Load";

    // A defeat, then Space: the same map once more, at once.
    Monster& elf = game->elfA;
    game->hero.hitPoints = 1;
    game->hero.placeAt(elf.x, elf.y);
    elf.hitTimer = elf.hitInterval - 1;
    frame(2);
    ASSERT_TRUE(game->state.gameOver());
    keyDown(SDLK_SPACE);
    frame();
    keyUp(SDLK_SPACE);
    ASSERT_TRUE(game->state.playing());
    frame(5);
    EXPECT_FALSE(game->state.introOpen) << "the restart";
}

}  // namespace
