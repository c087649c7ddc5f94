// The quest's line of a save: written only once the quest has moved on, after the ten tokens
// the hero and the elves keep, and read back whole or not at all.
#include <gtest/gtest.h>

#include "save/quest_save.h"
#include "save/save_file.h"

namespace {

// The trailing space belongs to the save's bytes: formatSave must give this string back exactly
// after parseSave has read it.
const std::string freshTokens = "300 300 01 10 75 440 5 200 200 5 ";

// Serves twice: as the quest to write and read back, and as old content in the Quest handed to
// parseQuestLine, so that a parse which left anything standing would show.
Quest movedOn()
{
    Quest quest;
    quest.carried = {Item::potion, Item::leftSealHalf, Item::rightSealHalf};
    quest.taken = {{"02", {20, 13}}, {"03", {22, 6}}};
    quest.sealOpened = true;
    quest.blowsTaken = 10;
    quest.potionsDrunk = 1;
    quest.framesPlayed = 36123;
    return quest;
}

TEST(QuestLine, ANewGamesSaveIsTheTenTokensAlone)
{
    Quest quest;
    // Time played alone does not count as moving on: 700 frames with nothing else changed still
    // give an empty line.
    quest.framesPlayed = 700;
    EXPECT_EQ(formatQuestLine(quest), "");
}

TEST(QuestLine, ComesBackAsItWasWrittenAndLeavesTheTokensToTheirReader)
{
    // The tokens end without a line break, so the quest's text brings its own in front. Items
    // become one letter each in carried order, and a taken thing becomes map:column:row, so {"02",
    // {20, 13}} reads 02:20:13.
    const std::string text = freshTokens + formatQuestLine(movedOn());
    EXPECT_EQ(text, freshTokens +
                        "\nquest 1 items=plr taken=02:20:13,03:22:6 opened=1 blows=10 drunk=1 frames=36123\n");
    Quest read;
    std::string fault;
    EXPECT_TRUE(parseQuestLine(text, read, fault)) << fault;
    EXPECT_EQ(read, movedOn());
    // parseSave gets the whole text, quest line included, and must still find just its ten tokens.
    SaveData data;
    parseSave(text, data);
    EXPECT_EQ(formatSave(data), freshTokens);
}

TEST(QuestLine, SavesWithoutOneReadAsANewGamesQuest)
{
    for (const std::string& text : {freshTokens, freshTokens + "\n", freshTokens + "\n\n  \n", std::string()}) {
        Quest read = movedOn();
        std::string fault;
        EXPECT_TRUE(parseQuestLine(text, read, fault));
        EXPECT_EQ(read, Quest{});
        EXPECT_EQ(fault, "");
    }
}

TEST(QuestLine, ADamagedLineIsNothingExtraAndSaysWhy)
{
    const std::string good = "quest 1 items=plr taken=02:20:13 opened=1 blows=10 drunk=1 frames=36123";
    struct Case {
        const char* name;
        std::string line;
    };
    // The last case cuts "23" off frames=36123 and puts x there: frames=361x must be refused, not
    // read as 361.
    const Case cases[] = {
        {"another first word", "quests 1 items=p"},
        {"a later kind", "quest 2 items=p"},
        {"an unknown item", "quest 1 items=px"},
        {"a field without a value", "quest 1 items"},
        {"a taken thing without its row", "quest 1 taken=02:20"},
        {"a map code that steers a path", "quest 1 taken=../x:1:2"},
        {"a negative count", "quest 1 blows=-3"},
        {"a count with a sign", "quest 1 blows=+3"},
        {"a count past the end of int", "quest 1 frames=99999999999"},
        {"opened neither 0 nor 1", "quest 1 opened=2"},
        {"more items than cells", "quest 1 items=" + std::string(41, 'p')},
        {"a second line after it", good + "\nquest 1 items=p"},
        {"a number cut by a stray byte", good.substr(0, good.size() - 2) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal must also empty the Quest passed in, even where good fields, or a whole good
        // line, came before the fault.
        Quest read = movedOn();
        std::string fault;
        EXPECT_FALSE(parseQuestLine(freshTokens + "\n" + c.line + "\n", read, fault));
        EXPECT_EQ(read, Quest{});
        EXPECT_NE(fault, "");
    }
}

TEST(QuestLine, AFieldOfALaterGameIsPassedOverAndAMissingOneKeepsANewGamesValue)
{
    // An unknown key such as lantern is skipped, whereas an unknown item letter or kind number
    // refuses the line.
    Quest read;
    std::string fault;
    EXPECT_TRUE(parseQuestLine(freshTokens + "\nquest 1 items=p lantern=3\n", read, fault)) << fault;
    Quest expected;
    expected.carried = {Item::potion};
    EXPECT_EQ(read, expected);
}

}  // namespace
