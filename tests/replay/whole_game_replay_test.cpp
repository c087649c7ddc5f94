// The replay fixture of a whole game on Normal, from New game to the ending, played back
// through the real frame on SDL's dummy drivers: it must end where the recorded game ended,
// at the ending with its figures. The same file is played by the real program headless and in
// a window under Xvfb (tests/e2e/test_whole_game_replay.sh), under Wine by the Windows zip's
// test and in the page (tests/web/). tools/record_whole_game.sh records it anew.
#include <fstream>
#include <sstream>

#include "app/replay.h"
#include "play/game.h"
#include "replay/fixture_recording.h"
#include "support/game_fixture.h"
#include "ui/quest_texts.h"
#include "ui/texts.h"

namespace {

std::string fixtureText(const char* name)
{
    std::ifstream in(std::filesystem::path(QUENDRATH_SOURCE_DIR) / "tests" / "replay" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WholeGameReplay : public GameInOwnTree {};

TEST_F(WholeGameReplay, theRecordedNormalGamePlaysBackToTheEnding)
{
    const std::string expected = fixtureText(wholeGameStateName);
    ASSERT_FALSE(expected.empty()) << "no " << wholeGameStateName << " in tests/replay/";
    game = std::make_unique<Game>();
    Replay replay;
    std::string failure;
    const std::filesystem::path path = std::filesystem::path(QUENDRATH_SOURCE_DIR) / "tests" / "replay" / wholeGameReplayName;
    ASSERT_TRUE(readReplay(path.string(), replay, failure))
        << failure << "\nWhen the maps, the rules or the scripted whole game changed, record the fixture anew: "
        << "tools/record_whole_game.sh";
    const int frames = replay.frameCount;
    ASSERT_TRUE(preparePlayback(*game, std::move(replay), 0, failure)) << failure;
    game->replay.checking = true;
    startGame();
    while (game->state.running && game->replay.frame < frames) {
        frame();
    }
    EXPECT_EQ(finalStateText(*game), expected);

    // The ending, with the figures the recorded game's card showed.
    ASSERT_EQ(game->state.mode, Mode::ending);
    EXPECT_TRUE(game->quest.sealOpened);
    EXPECT_FALSE(game->elfA.alive());
    EXPECT_FALSE(game->elfB.alive());
    EXPECT_EQ(game->hero.hitPoints, 5);
    EXPECT_EQ(game->settings.difficulty, Difficulty::normal);
    const QuestTexts& texts = questTextsFor(game->hud.language);
    const std::string values[] = {playedTime(game->quest.framesPlayed), "10", "1",
                                  textsFor(game->hud.language).difficultyNormal};
    EXPECT_EQ(game->storyCard.title.renderedText, texts.endingTitle);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(game->storyCard.figureValues[k].renderedText, values[k]) << "figure " << k;
    }
    EXPECT_EQ(game->quest.blowsTaken, 10);
    EXPECT_EQ(game->quest.potionsDrunk, 1);
}

}  // namespace
