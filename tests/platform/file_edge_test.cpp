#include "platform/file_edge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "core/regular_file.h"
#include "save/save_file.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string textOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The target's name, a dot and six letters or digits: what the stale-file cleaner looks for.
bool namedForTheCleaner(const std::string& name, const std::string& target)
{
    if (name.size() != target.size() + 7 || name.compare(0, target.size() + 1, target + ".") != 0) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<long>(target.size()) + 1, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

std::vector<std::string> entriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(utf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A file written the way the save and the settings are: a new file beside the target, then
// the replace.
bool writeThroughEdge(const std::string& target, const std::string& text)
{
    std::string temporary;
    const int descriptor = createTemporaryFile(target, temporary, false);
    if (descriptor < 0) {
        return false;
    }
    const bool written = write(descriptor, text.data(), static_cast<unsigned>(text.size())) ==
                         static_cast<decltype(write(0, nullptr, 0))>(text.size());
    const bool synced = syncFile(descriptor) == 0;
    close(descriptor);
    if (!written || !synced || !replaceFileAtomically(temporary, target)) {
        removeFile(temporary);
        return false;
    }
    return true;
}

// A folder of the test's own whose name is not ASCII, as a Windows user folder may be.
class FileEdge : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = tree.root() / pathFromText("Zoë Ærøskøbing");
        fs::create_directory(folder);
        target = utf8(folder / "save01.txt");
    }
    DataTree tree;
    fs::path folder;
    std::string target;
};

}  // namespace

TEST_F(FileEdge, ANewFileIsWrittenAsTheseBytesUnderANonAsciiName)
{
    // Line ends and a zero byte come back as written: no text mode on either platform.
    const std::string bytes = std::string("300 300 01 10 \r\n\n") + '\0' + "\x1a end";
    ASSERT_TRUE(writeThroughEdge(target, bytes));
    EXPECT_EQ(textOf(pathFromText(target)), bytes);
    std::string read;
    std::string why;
    ASSERT_EQ(readRegularFile(target, 1024, read, why), FileRefusal::none) << why;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"save01.txt"});
}

TEST_F(FileEdge, TheReplaceTakesTheOldFilesPlaceAndLeavesItsOtherNameAlone)
{
    ASSERT_TRUE(writeThroughEdge(target, "old"));
    // A second name for the old file: a replace leaves it holding the old bytes, where a write
    // in place would change them too.
    fs::create_hard_link(pathFromText(target), folder / "old-link");
    ASSERT_TRUE(writeThroughEdge(target, "new and longer"));
    EXPECT_EQ(textOf(pathFromText(target)), "new and longer");
    EXPECT_EQ(textOf(folder / "old-link"), "old");
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"old-link", "save01.txt"}));
}

TEST_F(FileEdge, TemporaryFilesAreNewEachTimeAndNamedForTheCleaner)
{
    std::ofstream(pathFromText(target), std::ios::binary) << "kept";
    std::string first;
    std::string second;
    const int a = createTemporaryFile(target, first, false);
    const int b = createTemporaryFile(target, second, true);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    close(a);
    close(b);
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second}) {
        EXPECT_TRUE(namedForTheCleaner(name, target)) << name;
        EXPECT_EQ(fs::file_size(pathFromText(name)), 0u);
        removeFile(name);
        EXPECT_FALSE(fs::exists(pathFromText(name)));
    }
    EXPECT_EQ(textOf(pathFromText(target)), "kept");
}

TEST_F(FileEdge, AReplaceOverAFolderFailsAndLeavesBoth)
{
    fs::create_directory(pathFromText(target));
    std::ofstream(pathFromText(target) / "kept") << "kept";
    EXPECT_FALSE(writeThroughEdge(target, "new"));
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"save01.txt"});
    EXPECT_EQ(textOf(pathFromText(target) / "kept"), "kept");
}

TEST_F(FileEdge, TheSlotsGoWhereThePlatformKeepsThePlayersFiles)
{
#ifdef _WIN32
    // %APPDATA% of a user whose name is not ASCII; the game makes its folder on the first save.
    setenv("APPDATA", utf8(folder).c_str(), 1);
    const std::string players = playerFolder(defaultSaveFolder);
    EXPECT_EQ(players, utf8(folder) + "\\Quendrath");
    const fs::path slot = folder / "Quendrath" / "save01.txt";
#else
    const std::string players = playerFolder(defaultSaveFolder);
    EXPECT_EQ(players, defaultSaveFolder);
    const fs::path slot = tree.data() / "save" / "save01.txt";
#endif
    std::string failure;
    ASSERT_TRUE(writeSaveFile(slotFilePath(players, 1), "1 2 01 3 4 5 6 7 8 9 ", failure)) << failure;
    EXPECT_EQ(textOf(slot), "1 2 01 3 4 5 6 7 8 9 ");
    std::string read;
    ASSERT_TRUE(readSaveFile(slotFilePath(players, 1), read));
    EXPECT_EQ(read, "1 2 01 3 4 5 6 7 8 9 ");
    EXPECT_EQ(readSlotSummary(slotFilePath(players, 1), [](const std::string&) { return true; }).state,
              SlotSummary::State::used);
    EXPECT_EQ(entriesOf(slot.parent_path()), std::vector<std::string>{"save01.txt"});
}

// Two writers saving at once (two copies of the game on Windows, where no fork makes them; two
// threads share the file system's rules just the same) while a reader keeps reading the slot:
// every read finds one whole save, never a mix, a part or nothing. Windows replaces no file
// that is open, so there a save may give up while the reader never lets go (the game then says
// it was not saved); it must still leave the slot whole and no file of its own behind.
TEST_F(FileEdge, TwoWritersAtOnceLeaveOneWholeSaveInEveryRead)
{
    const std::string texts[2] = {"111 111 01 10 75 440 5 200 200 5 ", "2 2 02 1 7 4 3 20 20 1 "};
    ASSERT_TRUE(writeThroughEdge(target, texts[0]));
    std::atomic<int> running{2};
    std::atomic<int> failures{0};
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 60; ++i) {
            if (!writeThroughEdge(target, text)) {
                ++failures;
            }
        }
        --running;
    };
    std::thread first(writer, texts[0]);
    std::thread second(writer, texts[1]);
    int reads = 0;
    int bad = 0;
    std::string seen;
    while (running > 0) {
        std::string read;
        std::string why;
        if (readRegularFile(target, 1024, read, why) != FileRefusal::none || (read != texts[0] && read != texts[1])) {
            ++bad;
            seen = read.empty() ? why : read;
        }
        ++reads;
    }
    first.join();
    second.join();
#ifdef _WIN32
    EXPECT_LT(failures, 120) << "no save went through";
#else
    EXPECT_EQ(failures, 0);
#endif
    EXPECT_EQ(bad, 0) << "of " << reads << " reads; last bad: " << seen;
    EXPECT_GT(reads, 0);
    EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"save01.txt"});
}

// A file's path reads one way in a warning: a folder Windows named keeps its backslashes.
TEST(PathInFolder, JoinsWithTheFoldersOwnSeparator)
{
    struct Case {
        std::string folder;
        std::string joined;
    };
    const Case cases[] = {
        {"data/save", "data/save/save01.txt"},
        {"C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Quendrath", "C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Quendrath\\save01.txt"},
        {"/home/player/", "/home/player/save01.txt"},
        {"C:\\Games\\", "C:\\Games\\save01.txt"},
        {"", "save01.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pathInFolder(c.folder, "save01.txt"), c.joined) << c.folder;
        EXPECT_EQ(slotFilePath(c.folder, 1), c.joined) << c.folder;
    }
}
