/*
 * Shows the two story cards, the intro over play and the ending with the game's figures. The intro
 * opens and closes by flags that introFrameEnds settles as a frame ends, while the ending is
 * redrawn each frame until a press leaves it. Both borrow the help's parchment when it is loaded.
 */
#include "play/story_step.h"

#include "play/game.h"
#include "play/modes.h"
#include "ui/quest_texts.h"

bool anyPress(const Game& game)
{
    if (game.input.anyKeyPressed) {
        return true;
    }
    // The left button and every controller button, which reach the record as actions.
    for (const ActionState& action : game.input.actions) {
        // An action another step has already used does not count.
        if (action.pressed && !action.used) {
            return true;
        }
    }
    return false;
}

void introFrameEnds(Game& game)
{
    GameState& state = game.state;
    // Dismissal is settled before the request to open, so a card asked for in the same frame stays
    // open. A request that finds play already over is dropped, not kept.
    if (state.introDismissed) {
        state.introDismissed = false;
        state.introOpen = false;
    }
    if (state.introPending) {
        state.introPending = false;
        state.introOpen = state.playing();
    }
}

void drawIntroCard(Game& game)
{
    const QuestTexts& texts = questTextsFor(game.hud.language);
    // The help's parchment, when the help is made, rather than reading the same picture again.
    loadStoryCard(game.introCard, game.help.loaded ? game.help.panel : Sprite{});
    drawStoryCard(game.introCard, texts.introTitle,
                  {texts.intro1, texts.intro2, texts.intro3, texts.intro4, "", texts.intro5, texts.intro6}, {},
                  game.touch.shown ? texts.introTapHint : texts.introHint);
}

void endingStep(Game& game)
{
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    const QuestTexts& texts = questTextsFor(game.hud.language);
    const Texts& common = textsFor(game.hud.language);
    const Quest& quest = game.quest;
    loadStoryCard(game.storyCard, game.help.loaded ? game.help.panel : Sprite{});
    drawStoryCard(game.storyCard, texts.endingTitle, {texts.ending1, texts.ending2},
                  {{texts.timePlayed, playedTime(quest.framesPlayed)},
                   {texts.blowsTaken, std::to_string(quest.blowsTaken)},
                   {texts.potionsUsed, std::to_string(quest.potionsDrunk)},
                   {texts.difficulty, game.settings.difficulty == Difficulty::gentle ? common.difficultyGentle
                                                                                     : common.difficultyNormal}},
                  game.touch.shown ? texts.endingTapHint : texts.endingHint);
    // Asked after drawing, so the frame that leaves still shows the card.
    if (!game.state.helpOpen && anyPress(game)) {
        endingToTitle(game);
    }
}
