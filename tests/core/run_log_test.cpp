// The run's log: where it lives, the run before kept beside it, every warning in it, its limit.
#include "core/run_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/warning.h"
#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

// Opens, fills and closes the run's log in a temporary folder and compares the file with the exact
// text expected. openRunLog moves the log of the run before aside and starts a new one; from then
// until closeRunLog, logFact and warn add lines to it. The log and the warning output are shared
// by the whole process, so the fixture closes the one and restores the other after each test. Here
// the file is read as bytes, and one that is missing reads as empty.
std::string contents(const std::string& path)
{
    std::ifstream in(pathFromText(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunLog : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so it needs a buffer of its own, which
        // afterwards holds the folder's path.
        std::string pattern = (fs::temp_directory_path() / "quendrath-log-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // A folder not made yet, as on a player's first run; the name is not ASCII.
        path = textFromPath(folder / u8"состояние" / "quendrath.log");
        setWarningOutput(nullptr);
    }
    void TearDown() override
    {
        // Closed first, in case a failed ASSERT left the log open, so that no open file is in the
        // folder when it is removed.
        closeRunLog();
        setWarningOutput(stderr);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::string path;
};

}  // namespace

#ifndef _WIN32
// An unset, empty or relative state folder counts as not given, and the path is built from the
// home folder. When that is unset or relative too, the answer is an empty path.
TEST(RunLogPath, FollowsTheStateFolderOfTheXdgRules)
{
    struct Case {
        const char* state;
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/s", "/h", "/s/quendrath/quendrath.log"},
        {nullptr, "/h", "/h/.local/state/quendrath/quendrath.log"},
        {"", "/h", "/h/.local/state/quendrath/quendrath.log"},
        {"relative", "/h", "/h/.local/state/quendrath/quendrath.log"},
        {nullptr, nullptr, ""},
        {"relative", "also-relative", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runLogPath(c.state, c.home), c.path) << (c.state ? c.state : "(unset)");
    }
}
#endif

TEST_F(RunLog, HoldsTheFactsAndEveryWarningAndKeepsTheRunBefore)
{
    std::string failure;
    ASSERT_TRUE(openRunLog(path, failure)) << failure;
    logFact("the first run");
    warn("a settings write refused");
    closeRunLog();
    // With no log open this line must reach neither the file just closed nor the one opened next.
    warn("said after the log closed");
    EXPECT_EQ(contents(path), "quendrath: the first run\nquendrath: warning: a settings write refused\n");

    ASSERT_TRUE(openRunLog(path, failure)) << failure;
    warn("the second run's");
    closeRunLog();
    ASSERT_TRUE(openRunLog(path, failure)) << failure;
    logFact("the third run");
    closeRunLog();
    // Two runs are kept: the third and the second; the first is gone.
    EXPECT_EQ(contents(path), "quendrath: the third run\n");
    EXPECT_EQ(contents(previousRunLogPath(path)), "quendrath: warning: the second run's\n");
    EXPECT_EQ(textFromPath(pathFromText(previousRunLogPath(path)).filename()), "quendrath-previous.log");
}

TEST_F(RunLog, StopsAtItsLimitAndSaysSo)
{
    std::string failure;
    ASSERT_TRUE(openRunLog(path, failure)) << failure;
    const std::string line(999, 'x');
    // With its prefix of 20 characters and a line break each warning takes 1020 bytes, so the loop
    // offers more than twice the limit.
    for (long written = 0; written < 2 * logLimitBytes; written += 1000) {
        warn(line);
    }
    closeRunLog();
    const std::string text = contents(path);
    // The closing notice may go past the limit, and 100 bytes leave room for its 53. Below the
    // limit, up to one warning of 1020 bytes may be missing because it no longer fitted.
    EXPECT_LE(static_cast<long>(text.size()), logLimitBytes + 100);
    EXPECT_GE(static_cast<long>(text.size()), logLimitBytes - 1100);
    const std::string last = "quendrath: the log is full; later lines are left out\n";
    // Without this a shorter text would make the subtraction below wrap around, and substr would
    // throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST_F(RunLog, ThatCannotBeWrittenSaysWhy)
{
    // A file where the log's folder would be.
    std::ofstream(folder / "blocked").put('x');
    std::string failure;
    EXPECT_FALSE(openRunLog(textFromPath(folder / "blocked" / "quendrath.log"), failure));
    EXPECT_NE(failure.find("blocked"), std::string::npos) << failure;
    // An empty path, as runLogPath gives when it finds no folder, is refused as well.
    EXPECT_FALSE(openRunLog("", failure));
}
