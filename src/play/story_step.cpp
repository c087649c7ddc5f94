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
        if (action.pressed && !action.used) {
            return true;
        }
    }
    return false;
}

void introStep(Game& game)
{
    if (game.state.introPending) {
        openIntroCard(game);
        return;
    }
    if (!game.state.introOpen || !game.state.playing()) {
        return;
    }
    const QuestTexts& texts = questTextsFor(game.hud.language);
    drawStoryCard(game.storyCard, texts.introTitle,
                  {texts.intro1, texts.intro2, texts.intro3, texts.intro4, "", texts.intro5, texts.intro6}, {},
                  texts.introHint);
}

void closeIntroOnPress(Game& game)
{
    // Not while the help lies over the card (F1): its keys are its own.
    if (game.state.introOpen && !game.state.helpOpen && anyPress(game)) {
        closeIntroCard(game);
    }
}

void endingStep(Game& game)
{
    setCursor(game.cursors, CursorKind::standard);
    game.world.map.render();
    const QuestTexts& texts = questTextsFor(game.hud.language);
    const Texts& common = textsFor(game.hud.language);
    const Quest& quest = game.quest;
    drawStoryCard(game.storyCard, texts.endingTitle, {texts.ending1, texts.ending2},
                  {{texts.timePlayed, playedTime(quest.framesPlayed)},
                   {texts.blowsTaken, std::to_string(quest.blowsTaken)},
                   {texts.potionsUsed, std::to_string(quest.potionsDrunk)},
                   {texts.difficulty, game.settings.difficulty == Difficulty::gentle ? common.difficultyGentle
                                                                                     : common.difficultyNormal}},
                  texts.endingHint);
    if (!game.state.helpOpen && anyPress(game)) {
        endingToTitle(game);
    }
}
