// The settings file on disk: where it is looked for, what reading gives for every kind of file
// in its place, and that writing replaces it whole by a rename.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

// Checks first how the path is chosen from two given strings, then reading and writing against a
// real folder. The path table passes its values as arguments, so the environment of the test run
// plays no part. The disk tests share a fixture that gives each test a fresh temporary folder and
// removes it afterwards. They put something at the settings path, call the reader or writer, and
// then look at the result, the warnings or failure text, and what is left in the folder.
struct PathCase {
    const char* xdg;
    const char* home;
    std::string expected;
};

// Only a value starting with a slash counts as absolute: "~/cfg" is not expanded and falls through
// to home. Home must be absolute too, otherwise the result is an empty string. The parts are
// joined as they stand, so "/x/cfg/" gives a double slash.
TEST(SettingsPath, XdgConfigHomeWhenAbsoluteElseHomeConfigElseNone)
{
    const std::vector<PathCase> cases = {
        {"/x/cfg", "/home/p", "/x/cfg/quendrath/settings.ini"},
        {"/x/cfg/", "/home/p", "/x/cfg//quendrath/settings.ini"},
        {nullptr, "/home/p", "/home/p/.config/quendrath/settings.ini"},
        {"", "/home/p", "/home/p/.config/quendrath/settings.ini"},
        {"relative/cfg", "/home/p", "/home/p/.config/quendrath/settings.ini"},
        {"~/cfg", "/home/p", "/home/p/.config/quendrath/settings.ini"},
        {"/x/cfg", nullptr, "/x/cfg/quendrath/settings.ini"},
        {nullptr, nullptr, ""},
        {"relative", "also/relative", ""},
        {"", "", ""},
    };
    for (const PathCase& c : cases) {
        // Null stands for an unset variable and must not reach std::string, which cannot be built
        // from a null pointer.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(settingsFilePath(c.xdg, c.home), c.expected);
    }
}

class SettingsFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quendrath-settings-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the folder's name can be taken
        // from it only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The inner folder is not made here. A test that never calls put therefore starts with
        // both the folder and the file missing.
        path = (folder / "quendrath" / "settings.ini").string();
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload with an error code keeps a failed cleanup from throwing out of the
        // teardown.
        fs::remove_all(folder, ignored);
    }
    void put(const std::string& bytes)
    {
        fs::create_directories(fs::path(path).parent_path());
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before a test reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string contents()
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Directory order is unspecified, which does not matter while the tests expect a single name.
    std::vector<std::string> folderEntries()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder;
    std::string path;
};

TEST_F(SettingsFileOnDisk, MissingFileIsTheFirstRunDefaultsWithoutWarning)
{
    const SettingsRead read = readSettingsFile(path);
    EXPECT_EQ(read.settings, Settings{});
    EXPECT_TRUE(read.warnings.empty());
}

TEST_F(SettingsFileOnDisk, AReadableFileIsParsedWithItsNameInTheWarnings)
{
    put("music_volume = 12\nbogus = 1\n");
    const SettingsRead read = readSettingsFile(path);
    EXPECT_EQ(read.settings.musicVolume, 12);
    // The unknown key costs only its own line; the volume beside it is still taken.
    EXPECT_EQ(read.warnings, std::vector<std::string>{path + ": bogus: unknown key, ignored"});
}

TEST_F(SettingsFileOnDisk, WhatIsNoSettingsTextGivesDefaultsAndOneWarningNamingTheFile)
{
    // A null reason marks the case that must give no warning. The makers capture nothing, so they
    // convert to plain function pointers.
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& p) { fs::create_directories(p); }, "not a regular file"},
        {"a FIFO with no writer (would block)", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"too large",
         [](const std::string& p) {
             // The first line alone is 17 bytes, so the file exceeds the limit by 17. That line is
             // a good setting, and defaults in the result show that the start of an oversized file
             // is not used either.
             std::ofstream(p, std::ios::binary) << "music_volume = 1\n" << std::string(settingsFileLimit, '#');
         },
         "larger than"},
        {"a dangling link", [](const std::string& p) { fs::create_symlink("/nonexistent/quendrath", p); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the same path, and mkfifo or a symlink would fail on what the case
        // before left there.
        fs::remove_all(folder / "quendrath");
        fs::create_directories(folder / "quendrath");
        c.make(path);
        const SettingsRead read = readSettingsFile(path);
        EXPECT_EQ(read.settings, Settings{});
        if (c.why == nullptr) {
            // A link to nothing reads as a missing file.
            EXPECT_TRUE(read.warnings.empty());
            continue;
        }
        // Stops here on a wrong count, since the next lines index the first warning.
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_EQ(read.warnings[0].rfind(path + ": ", 0), 0u) << read.warnings[0];
        EXPECT_NE(read.warnings[0].find(c.why), std::string::npos) << read.warnings[0];
    }
}

TEST_F(SettingsFileOnDisk, WritingMakesTheFoldersAndReadsBack)
{
    Settings settings;
    settings.musicVolume = 99;
    std::string failure;
    ASSERT_TRUE(writeSettingsFile(path, formatSettings(settings), failure)) << failure;
    EXPECT_EQ(readSettingsFile(path).settings, settings);
    // Neither a temporary nor any other helper file may stay beside the settings.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.ini"});
}

TEST_F(SettingsFileOnDisk, WritingRenamesANewFileOverTheOldOne)
{
    put("old text\n");
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // A second name for the old file: a rename leaves it holding the old text, where a write
    // in place would change it too.
    fs::create_hard_link(path, folder / "old-link");
    std::string failure;
    ASSERT_TRUE(writeSettingsFile(path, "new text\n", failure)) << failure;
    struct stat now {};
    stat(path.c_str(), &now);
    // The hard link keeps the old inode in use, so its number cannot be given to the new file and
    // a difference proves a replacement.
    EXPECT_NE(now.st_ino, before.st_ino);
    EXPECT_EQ(contents(), "new text\n");
    std::ifstream old(folder / "old-link", std::ios::binary);
    std::string oldText((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    EXPECT_EQ(oldText, "old text\n");
    // The link sits one folder higher, so it does not show up in this listing.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.ini"});
}

TEST_F(SettingsFileOnDisk, AFolderThatCannotBeMadeFailsWithAReasonAndWritesNothing)
{
    // A plain file where the quendrath folder should be: no permission bits involved, so the
    // case holds for root too.
    std::ofstream(folder / "quendrath") << "in the way";
    std::string failure;
    EXPECT_FALSE(writeSettingsFile(path, "x = 1\n", failure));
    EXPECT_NE(failure.find("quendrath"), std::string::npos) << failure;
    // The blocking file is the one entry, so nothing was written next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
}

TEST_F(SettingsFileOnDisk, ARenameThatFailsLeavesTheOldFileAndNoTemporary)
{
    // A folder in the file's place: the new file is written beside it but cannot replace it.
    fs::create_directories(path);
    std::string failure;
    EXPECT_FALSE(writeSettingsFile(path, "x = 1\n", failure));
    // The reason has to name the step that failed, which shows that writing got as far as the
    // rename.
    EXPECT_NE(failure.find("rename"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_directory(path));
    // The one name left is the blocking folder itself; the new file written beside it has been
    // removed.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"settings.ini"});
}

}  // namespace
