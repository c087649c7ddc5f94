// A whole game from New game to the ending, on Normal and on Gentle, played as a player plays
// it: a table of inputs, each given through SDL's event queue after a number of real frames,
// never a call into the game's rules. The hero fights elf A by the village, takes its half,
// crosses to the wood, picks up the potion and drinks it, fights elf B, takes its half, walks
// back through the village to the ruins and opens the sealed door.
#include <cstdlib>
#include <iostream>

#include "play/save_step.h"
#include "replay/fixture_recording.h"
#include "support/game_fixture.h"
#include "ui/quest_texts.h"
#include "ui/texts.h"

namespace {

// One input of the script: after `framesBefore` frames since the previous one, a left click
// (pointer moved onto (x, y) and pressed in one frame, let go in the next) or a key (pressed in
// one frame, let go in the next). The whole game is this table and nothing else: it reads as a
// recording, frame numbers and events.
enum class Input { click, key };
struct ScriptedInput {
    int framesBefore;
    Input input;
    int x;  // a click's pointer; a key's SDL key code
    int y;
};

// The centre of a map cell, in window pixels.
constexpr int cellX(int column)
{
    return column * 32 + 16;
}
constexpr int cellY(int row)
{
    return row * 32 + 16;
}

constexpr ScriptedInput click(int framesBefore, int column, int row)
{
    return {framesBefore, Input::click, cellX(column), cellY(row)};
}
constexpr ScriptedInput key(int framesBefore, SDL_Keycode code)
{
    return {framesBefore, Input::key, static_cast<int>(code), 0};
}

// From the main menu to the ending. New game's button is pressed where it stands (x 400, y 300).
constexpr ScriptedInput wholeGame[] = {
    {10, Input::click, 400, 300},  // New game
    // Its intro card, closed by a key of no action in the next frame: the world stands still
    // under the card and in that frame, so the game runs on as from New game's frame.
    key(0, SDLK_z),
    // The village edge: down the meadow toward elf A, who comes to meet the hero.
    click(61, 5, 12),
    // The fight is five exchanges of 25 frames; the half lies where the elf fell.
    click(420, 4, 12),
    // East along the road to the portal into the wood.
    click(120, 21, 9),
    key(420, SDLK_SPACE),
    // The wood: the potion south of the portal, drunk at once.
    click(60, 20, 13),
    key(160, SDLK_q),
    // West along the trail to elf B's glade.
    click(30, 9, 7),
    click(520, 8, 7),
    // Back to the portal, the village, and the stone circle in its north-west.
    click(120, 21, 9),
    key(420, SDLK_SPACE),
    click(60, 3, 4),
    key(560, SDLK_SPACE),
    // The ruins: up to the sealed door at the foot of the north wall.
    click(60, 13, 1),
    key(360, SDLK_SPACE),
};

class WholeGame : public GameInOwnTree {
protected:
    // The whole table, or without the drink (the same frames pass where it stood).
    void play(Difficulty difficulty, bool drinks = true)
    {
        startGame();
        game->settings.difficulty = difficulty;
        // tools/record_whole_game.sh records the Normal game as the replay fixture of tests/replay/.
        const bool recording = difficulty == Difficulty::normal && drinks && recordWholeGameIfAsked(*game);
        const bool tell = std::getenv("QUENDRATH_TELL_SCRIPT") != nullptr;
        int step = 0;
        for (const ScriptedInput& input : wholeGame) {
            frame(input.framesBefore);
            if (game->state.gameOver()) {
                return;  // a lost game: the script's inputs were for a hero still standing
            }
            if (tell) {
                std::cerr << "step " << step << ": map " << game->world.code.text() << " hero ("
                          << game->hero.centreX() / 32 << ", " << game->hero.centreY() / 32 << ") hp "
                          << game->hero.hitPoints << ", elf A " << game->elfA.hitPoints << " at ("
                          << (game->elfA.x + 16) / 32 << ", " << (game->elfA.y + 24) / 32 << "), elf B "
                          << game->elfB.hitPoints << " at (" << (game->elfB.x + 16) / 32 << ", "
                          << (game->elfB.y + 24) / 32 << "), carried " << game->quest.carried.size() << "\n";
            }
            ++step;
            if (!drinks && input.input == Input::key && input.x == SDLK_q) {
                frame();
                continue;
            }
            if (input.input == Input::click) {
                moveMouse(input.x, input.y);
                pressMouse();
                frame();
                releaseMouse();
            } else {
                keyDown(static_cast<SDL_Keycode>(input.x));
                frame();
                keyUp(static_cast<SDL_Keycode>(input.x));
            }
        }
        frame(30);
        if (recording) {
            finishWholeGameRecording(*game);
        }
    }

    // The ending's figures as the card shows them: each value's label, and drawn (its letters
    // darker than the parchment they stand on).
    void expectEnding(const std::string& time, int blows, int potions, const char* difficulty)
    {
        ASSERT_EQ(game->state.mode, Mode::ending);
        const QuestTexts& texts = questTextsFor(Language::russian);
        const StoryCard& card = game->storyCard;
        EXPECT_EQ(card.title.renderedText, texts.endingTitle);
        const std::pair<const char*, std::string> figures[] = {
            {texts.timePlayed, time},
            {texts.blowsTaken, std::to_string(blows)},
            {texts.potionsUsed, std::to_string(potions)},
            {texts.difficulty, difficulty},
        };
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(figures[k].first);
            EXPECT_EQ(card.figureNames[k].renderedText, figures[k].first);
            EXPECT_EQ(card.figureValues[k].renderedText, figures[k].second);
            const Sprite& value = card.figureValues[k].sprite;
            int dark = 0;
            for (const SDL_Color& c : pixels(SDL_Rect{value.x, value.y, value.w, value.h})) {
                dark += c.r + c.g + c.b < 200;
            }
            EXPECT_GT(dark, 5) << "the value is drawn";
        }
        // Any key: the title, and the slot list marks the autosave the opened door wrote.
        keyDown(SDLK_x);
        frame();
        keyUp(SDLK_x);
        frame();
        EXPECT_TRUE(game->state.inTitle());
        SlotSummary summaries[slotCount];
        readSlotSummaries(*game, summaries);
        EXPECT_TRUE(summaries[autosaveSlot].ended);
        const Button& load = game->menu.loadButton;
        clickFrameByFrame(load.normal.x + 10, load.normal.y + 10);
        ASSERT_TRUE(game->state.slotListOpen);
        frame();
        EXPECT_NE(game->slotList.rows[0].name.renderedText.find(texts.finishedMark), std::string::npos);
    }
};

TEST_F(WholeGame, NormalIsWonWithThePotionOfTheWood)
{
    play(Difficulty::normal);
    EXPECT_TRUE(game->quest.sealOpened);
    expectEnding(playedTime(game->quest.framesPlayed), 10, 1, textsFor(Language::russian).difficultyNormal);
    EXPECT_EQ(game->quest.blowsTaken, 10);
    EXPECT_EQ(game->quest.potionsDrunk, 1);
    EXPECT_EQ(game->hero.hitPoints, 5);
    EXPECT_FALSE(game->elfA.alive());
    EXPECT_FALSE(game->elfB.alive());
}

TEST_F(WholeGame, GentleIsWonWithHitPointsToSpare)
{
    play(Difficulty::gentle);
    EXPECT_TRUE(game->quest.sealOpened);
    expectEnding(playedTime(game->quest.framesPlayed), 4, 1, textsFor(Language::russian).difficultyGentle);
    EXPECT_EQ(game->quest.blowsTaken, 4);
    EXPECT_EQ(game->quest.potionsDrunk, 1);
    // Two blows an elf: 8 after elf A, the potion fills the two back, 8 after elf B.
    EXPECT_EQ(game->hero.hitPoints, 8);
}

TEST_F(WholeGame, NormalWithoutAPotionFallsToTheSecondElf)
{
    // The rules as they always were: ten hit points against five and five, blows exchanged
    // together, so the blow that fells elf B ends the game too.
    play(Difficulty::normal, false);
    EXPECT_FALSE(game->quest.sealOpened);
    EXPECT_FALSE(game->elfB.alive());
    EXPECT_EQ(game->hero.hitPoints, 0);
}

}  // namespace
