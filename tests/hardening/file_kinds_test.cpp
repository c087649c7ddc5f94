// What the one file reader makes of files that are not what they seem: only a regular file of
// at most 1 MiB is read; anything else reads as missing or bad, says so in one warning line
// naming it, and never hangs (a FIFO without a writer) or grows without end (/dev/zero).
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text_reader.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path;
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "quendrath-kinds-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A file that hangs its reader would hang the whole test program: the alarm ends it instead,
// which fails the test.
struct HangGuard {
    HangGuard() { alarm(20); }
    ~HangGuard() { alarm(0); }
};

int linesOf(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(FileKinds, OnlyRegularFilesUpToTheCapAreReadAndEveryOtherGivesOneWarningNamingIt)
{
    Folder folder;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool reads;
        const char* reason;  // a word of the warning
    };
    const std::vector<Case> cases = {
        {"regular file", [](const fs::path& p) { std::ofstream(p) << "25 17 1 0 0"; }, true, ""},
        {"empty file", [](const fs::path& p) { std::ofstream{p}; }, true, ""},
        {"file of exactly 1 MiB",
         [](const fs::path& p) {
             std::ofstream{p};
             fs::resize_file(p, maxTextFileBytes);
         },
         true, ""},
        {"missing file", [](const fs::path&) {}, false, "No such file"},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }, false, "directory"},
        {"FIFO without a writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false, "FIFO"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false, "device"},
        {"link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, false, "device"},
        {"socket",
         [](const fs::path& p) {
             const int s = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
             ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(s);
         },
         false, "socket"},
        {"file one byte over 1 MiB",
         [](const fs::path& p) {
             std::ofstream{p};
             fs::resize_file(p, maxTextFileBytes + 1);
         },
         false, "larger than 1024 KiB"},
        {"sparse file of a gigabyte",
         [](const fs::path& p) {
             std::ofstream{p};
             fs::resize_file(p, std::uintmax_t{1} << 30);
         },
         false, "larger than"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.path / ("f" + std::to_string(n++));
        c.make(path);
        std::string contents = "untouched";
        testing::internal::CaptureStderr();
        bool read = false;
        {
            HangGuard guard;
            read = readTextFile(path.string(), contents);
        }
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, c.reads);
        if (c.reads) {
            EXPECT_EQ(contents.size(), fs::file_size(path));
            EXPECT_EQ(warnings, "");
        } else {
            EXPECT_EQ(contents, "untouched");
            EXPECT_EQ(linesOf(warnings), 1) << warnings;
            EXPECT_NE(warnings.find(path.string()), std::string::npos) << warnings;
            EXPECT_NE(warnings.find(c.reason), std::string::npos) << warnings;
        }
    }
}
