// Details of reading data files that only show on hand-edited texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/save_file.h"
#include "core/text_reader.h"

namespace {

struct SignCase {
    const char* text;
    const char* wordAfter;  // what a word read right after the failed number finds
};

}  // namespace

// A sign is the start of a number, so "%d" takes it before it sees that no digit follows: the
// failed read uses the sign up, and the next read starts after it.
TEST(NumberReading, ASignWithoutDigitsIsUsedUpByTheFailedRead)
{
    const std::vector<SignCase> cases = {
        {"-x", "x"},
        {"+x", "x"},
        {"--5", "-5"},
        {"- 5", "5"},
    };
    for (const SignCase& c : cases) {
        TextReader reader{c.text};
        int value = 77;
        EXPECT_FALSE(reader.readInt(value)) << c.text;
        EXPECT_EQ(value, 77) << c.text;
        std::string word;
        EXPECT_TRUE(reader.readWord(word, 15)) << c.text;
        EXPECT_EQ(word, c.wordAfter) << c.text;
    }

    TextReader atEnd{"3 -"};
    int value = 0;
    EXPECT_TRUE(atEnd.readInt(value));
    EXPECT_FALSE(atEnd.readInt(value));
    EXPECT_EQ(atEnd.position, atEnd.text.size());
    EXPECT_EQ(value, 3);
}

TEST(NumberReading, ALoneSignInASaveShiftsTheTokensAfterItAsAStreamWould)
{
    SaveData data;
    data.heroY = -1;
    parseSave("316 - 304 01 7 11 22 3 33 44 4 ", data);
    // The hero's y fails on the sign and uses it up; the word is then "304" and every number
    // after it reads one token later.
    EXPECT_EQ(data.heroX, 316);
    EXPECT_EQ(data.heroY, -1);
    EXPECT_EQ(data.mapCode, "304");
    const std::vector<int> rest = {data.heroHitPoints, data.elfAX, data.elfAY, data.elfAHitPoints,
                                   data.elfBX, data.elfBY, data.elfBHitPoints};
    EXPECT_EQ(rest, (std::vector<int>{1, 7, 11, 22, 3, 33, 44}));
}
