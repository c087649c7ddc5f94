// The file of saves a player carries: what Export writes, Import reads back byte for byte, and
// every way a file can be damaged is refused before anything is touched.
#include <gtest/gtest.h>

#include "save/save_bundle.h"

#include <chrono>
#include <random>
#include <filesystem>
#include <fstream>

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

// Export's names, and the file Import takes beside the saves: the newest one of those names,
// a browser's or a file manager's copy of one included; anything else, folders too, is left.
TEST(SaveBundle, ImportTakesTheNewestExportFileBesideTheSaves)
{
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 9;
    when.tm_hour = 7;
    when.tm_min = 5;
    when.tm_sec = 3;
    EXPECT_EQ(exportFileName(when), "quendrath-saves-2026-12-09_07-05-03.txt");
    for (const char* name : {"quendrath-saves-2026-12-09_07-05-03.txt", "quendrath-saves.txt", "quendrath-saves (1).txt",
                             "Quendrath-Saves-copy.TXT"}) {
        EXPECT_TRUE(isExportFileName(name)) << name;
    }
    for (const char* name : {"save01.txt", "quendrath-saves", "quendrath-saves.txt.Ab12Cd", "my quendrath-saves.txt", ".txt"}) {
        EXPECT_FALSE(isExportFileName(name)) << name;
    }

    namespace fs = std::filesystem;
    // A folder of its own: other runs of the tests may share the machine's temporary folder.
    std::random_device random;
    const fs::path folder = fs::temp_directory_path() / ("quendrath-bundles-" + std::to_string(random()) + std::to_string(random()));
    ASSERT_TRUE(fs::create_directories(folder));
    EXPECT_EQ(newestExportFile(folder.string()), "");
    const auto put = [&](const std::string& name, int secondsAgo) {
        const fs::path path = folder / name;
        std::ofstream(path) << name;
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
    };
    put("quendrath-saves-2026-12-09_07-05-03.txt", 300);
    put("quendrath-saves (1).txt", 100);  // copied in last: the one taken, whatever its name says
    put("quendrath-saves-2030-01-01_00-00-00.txt", 200);
    put("notes.txt", 10);
    put("save01.txt", 10);
    fs::create_directory(folder / "quendrath-saves-folder.txt");
    const std::string newest = newestExportFile(folder.string());
    EXPECT_EQ(fs::path(newest).filename(), "quendrath-saves (1).txt");
    fs::remove_all(folder);
    EXPECT_EQ(newestExportFile(folder.string()), "") << "a folder that is gone holds none";
}
