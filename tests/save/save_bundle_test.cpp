// The file of saves a player carries: what Export writes, Import reads back byte for byte, and
// every way a file can be damaged is refused before anything is touched.
#include <gtest/gtest.h>

#include "save/save_bundle.h"

namespace {

SaveBundle sample()
{
    SaveBundle bundle;
    bundle.slots[0] = "688 304 02 10 75 440 5 200 200 5 ";
    bundle.slots[2] = "176 112 01 10 75 440 5 200 200 5 ";
    bundle.slots[3] = std::string("a save\nwith a line\nend 00000000\n", 33);  // the format never reads inside
    return bundle;
}

}  // namespace

TEST(SaveBundle, WhatExportWritesImportReadsBack)
{
    const std::string text = formatSaveBundle(sample());
    EXPECT_EQ(text.substr(0, 44), "quendrath saves 1\nautosave.txt 33\n688 304 02");
    SaveBundle read;
    std::string why;
    ASSERT_TRUE(parseSaveBundle(text, read, why)) << why;
    EXPECT_EQ(read.slots, sample().slots);

    SaveBundle none;
    ASSERT_TRUE(parseSaveBundle(formatSaveBundle(SaveBundle{}), read, why)) << why;
    EXPECT_EQ(read.slots, none.slots);
}

TEST(SaveBundle, ADamagedFileIsRefusedAndTheBundleLeftAlone)
{
    const std::string good = formatSaveBundle(sample());
    std::string flipped = good;
    flipped[40] = flipped[40] == '1' ? '2' : '1';
    // The checksum is never reached: the second entry is refused first.
    const std::string doubled = "quendrath saves 1\nsave01.txt 1\na\nsave01.txt 1\nb\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another file", "hello\n"},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"cut before the end line", good.substr(0, good.rfind("end "))},
        {"the last byte gone", good.substr(0, good.size() - 1)},
        {"a byte changed", flipped},
        {"something after the end", good + "x"},
        {"a slot the game has no", "quendrath saves 1\nsave04.txt 1\na\nend 00000000\n"},
        {"a length that is no number", "quendrath saves 1\nsave01.txt x\na\nend 00000000\n"},
        {"a length past the end", "quendrath saves 1\nsave01.txt 400\na\nend 00000000\n"},
        {"a slot twice", doubled},
        {"windows line ends", [&] {
             std::string t;
             for (char c : good) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return t;
         }()},
    };
    for (const Case& c : cases) {
        SaveBundle read = sample();
        std::string why;
        EXPECT_FALSE(parseSaveBundle(c.text, read, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_EQ(read.slots, sample().slots) << c.name << ": the bundle was changed";
    }
}
