// The save slot's text on its own: the bytes the writer makes and what the reader takes from
// written and from hand-edited texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/save_file.h"

namespace {

using namespace std::string_literals;

SaveData distinctValues()
{
    SaveData data;
    data.heroX = 316;
    data.heroY = 304;
    data.mapCode = "01";
    data.heroHitPoints = 7;
    data.elfAX = 11;
    data.elfAY = 22;
    data.elfAHitPoints = 3;
    data.elfBX = 33;
    data.elfBY = 44;
    data.elfBHitPoints = 4;
    return data;
}

// What a parse starts from: values no line of any text below holds, so a field that the text
// leaves alone is seen to be left alone.
SaveData before()
{
    SaveData data;
    data.heroX = -101;
    data.heroY = -102;
    data.mapCode = "zz";
    data.heroHitPoints = -103;
    data.elfAX = -104;
    data.elfAY = -105;
    data.elfAHitPoints = -106;
    data.elfBX = -107;
    data.elfBY = -108;
    data.elfBHitPoints = -109;
    return data;
}

std::vector<int> numbers(const SaveData& d)
{
    return {d.heroX, d.heroY, d.heroHitPoints, d.elfAX, d.elfAY, d.elfAHitPoints, d.elfBX, d.elfBY, d.elfBHitPoints};
}

}  // namespace

TEST(SaveText, TenTokensEachWithOneBlankInWritingOrder)
{
    EXPECT_EQ(formatSave(distinctValues()), "316 304 01 7 11 22 3 33 44 4 ");
}

struct WrittenCase {
    const char* name;
    std::string code;
    std::string expected;  // the whole file for the distinct values with this code
};

// A longer code is written whole: its first two characters would name another map.
TEST(SaveText, TheMapCodeIsItsTwoBytesWithZeroBytesForMissingOnesOrAllOfALongerOne)
{
    const std::vector<WrittenCase> cases = {
        {"two characters", "01", "316 304 01 7 11 22 3 33 44 4 "},
        {"longer code: written whole", "0123", "316 304 0123 7 11 22 3 33 44 4 "},
        {"fifteen characters, the most the field holds", "0123456789abcde",
         "316 304 0123456789abcde 7 11 22 3 33 44 4 "},
        {"one character", "7", "316 304 7\0 7 11 22 3 33 44 4 "s},
        {"empty code", "", "316 304 \0\0 7 11 22 3 33 44 4 "s},
    };
    for (const WrittenCase& c : cases) {
        SaveData data = distinctValues();
        data.mapCode = c.code;
        EXPECT_EQ(formatSave(data), c.expected) << c.name;
    }
}

TEST(SaveText, NumbersAreSignedDecimalsWithoutPaddingOrPlusSign)
{
    SaveData data = distinctValues();
    data.heroX = -5;
    data.heroY = 0;
    data.elfBHitPoints = -2147483647 - 1;
    data.elfAX = 2147483647;
    EXPECT_EQ(formatSave(data), "-5 0 01 7 2147483647 22 3 33 44 -2147483648 ");
}

TEST(SaveText, EveryWrittenTextReadsBackToItsValues)
{
    for (const std::string code : {"01", "02", "03", "ab", "9Z"}) {
        SaveData written = distinctValues();
        written.mapCode = code;
        written.heroX = -7;
        written.elfBY = 2147483647;
        SaveData read = before();
        parseSave(formatSave(written), read);
        EXPECT_EQ(numbers(read), numbers(written)) << code;
        EXPECT_EQ(read.mapCode, code);
    }
}

TEST(SaveText, ACodeWrittenShortComesBackAsTheSameCString)
{
    // The zero bytes the writer puts in place of missing characters are part of the word; as
    // a map code (a zero-terminated text) it is the short code again.
    for (const std::string code : {"7", ""}) {
        SaveData written = distinctValues();
        written.mapCode = code;
        SaveData read = before();
        parseSave(formatSave(written), read);
        EXPECT_EQ(std::string(read.mapCode.c_str()), code);
        EXPECT_EQ(numbers(read), numbers(written));
    }
}

struct EditedCase {
    const char* name;
    std::string text;
    std::string code;
    std::vector<int> values;  // heroX, heroY, hero hp, elfA x y hp, elfB x y hp
};

TEST(SaveText, HandEditedTextsReadAsAFormattedStreamReadsThem)
{
    const std::vector<EditedCase> cases = {
        {"other whitespace between tokens", "316\n304\t\t01\r\n7 11  22 3 33 44 4\n", "01",
         {316, 304, 7, 11, 22, 3, 33, 44, 4}},
        {"signs and leading zeros", "+316 -0304 01 007 -11 22 3 33 44 4", "01",
         {316, -304, 7, -11, 22, 3, 33, 44, 4}},
        {"a longer code is read whole", "1 2 0123 7 11 22 3 33 44 4 ", "0123", {1, 2, 7, 11, 22, 3, 33, 44, 4}},
        {"a 40-character code is cut at 15; the tokens after it keep their places",
         "1 2 0123456789abcdefghijklmnopqrstuvwxyzABCD 7 11 22 3 33 44 4 ", "0123456789abcde",
         {1, 2, 7, 11, 22, 3, 33, 44, 4}},
        {"exactly 15 characters", "1 2 0123456789abcde 7 11 22 3 33 44 4 ", "0123456789abcde",
         {1, 2, 7, 11, 22, 3, 33, 44, 4}},
        // A failed number consumes nothing, so the next number meets the same word and fails
        // too, until the word is read as the map code; the numbers after it then fail on "x".
        {"non-numbers first", "abc x 01 7 11 22 3 33 44 4 ", "abc", {-101, -102, -103, -104, -105, -106, -107, -108, -109}},
        {"non-number in the middle stops every number after it", "316 304 01 7 11 ten 3 33 44 4 ", "01",
         {316, 304, 7, 11, -105, -106, -107, -108, -109}},
        {"a number glued to letters keeps its digits, the letters stop the rest", "316 304 01 7x 11 22 3 33 44 4 ",
         "01", {316, 304, 7, -104, -105, -106, -107, -108, -109}},
        {"a file that ends early keeps what was not reached", "316 304 02 7 11", "02",
         {316, 304, 7, 11, -105, -106, -107, -108, -109}},
        {"a missing word leaves the code empty", "316 304", "", {316, 304, -103, -104, -105, -106, -107, -108, -109}},
        {"an empty file", "", "", {-101, -102, -103, -104, -105, -106, -107, -108, -109}},
        {"numbers past int saturate", "99999999999 -99999999999 01 7 11 22 3 33 44 4", "01",
         {2147483647, -2147483647 - 1, 7, 11, 22, 3, 33, 44, 4}},
    };
    for (const EditedCase& c : cases) {
        SaveData read = before();
        parseSave(c.text, read);
        EXPECT_EQ(read.mapCode, c.code) << c.name;
        EXPECT_EQ(numbers(read), c.values) << c.name;
    }
}
