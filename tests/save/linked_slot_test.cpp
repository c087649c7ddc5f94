// A slot or the autosave that is a symbolic link (kept in a synced folder, say) stays a link:
// Save and the autosave write the file it leads to, in that file's folder, as settings.ini
// is written. A link that leads to no regular file is not written through.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/save_step.h"
#include "save/save_file.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

const char* const oldSave = "100 100 02 7 75 440 5 200 200 5 ";
const char* const freshSave = "300 300 01 10 75 440 5 200 200 5 ";

// Read only by the cases that make links, which a Windows build leaves out.
[[maybe_unused]] std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class LinkedSlots : public GameInOwnTree {};

TEST_F(LinkedSlots, AreWrittenBesideTheirTargetAndStayLinks)
{
#ifdef _WIN32
    GTEST_SKIP() << "a symbolic link needs a privilege Windows users seldom have";
#else
    startPlaying();
    game->elfA.aggroRange = 0;
    const fs::path kept = tree->root() / "kept";
    fs::create_directories(kept / "deeper");
    const fs::path save = tree->saveFolder();
    struct Link {
        int slot;
        fs::path target;  // where the link leads
        fs::path written;  // how the link spells it
    };
    const Link links[] = {
        {1, kept / "one.txt", fs::path("..") / ".." / "kept" / "one.txt"},  // relative
        {autosaveSlot, kept / "deeper" / "auto.txt", kept / "deeper" / "auto.txt"},
        {2, kept / "two.txt", kept / "two-link.txt"},  // a link to a link
    };
    fs::create_symlink(kept / "two.txt", kept / "two-link.txt");
    for (const Link& link : links) {
        std::ofstream(link.target, std::ios::binary) << oldSave;
        fs::permissions(link.target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        fs::create_symlink(link.written, save / slotFileName(link.slot));
    }
    saveToSlot(1);
    saveToSlot(2);
    EXPECT_TRUE(autosave(*game));
    for (const Link& link : links) {
        SCOPED_TRACE(slotFileName(link.slot));
        EXPECT_TRUE(fs::is_symlink(save / slotFileName(link.slot)));
        EXPECT_EQ(fs::read_symlink(save / slotFileName(link.slot)), link.written);
        EXPECT_EQ(contentsOf(link.target), freshSave);
        EXPECT_EQ(fs::status(link.target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // Nothing left beside the targets, nothing new beside the links.
    EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator{}), 4);  // one, two, two-link, deeper
    EXPECT_EQ(std::distance(fs::directory_iterator(kept / "deeper"), fs::directory_iterator{}), 1);
    // Beside the links only the autosave's first generation: the new game does not carry on the
    // autosave the link led to, so that one is kept, as a file of the save folder's own.
    EXPECT_EQ(std::distance(fs::directory_iterator(save), fs::directory_iterator{}), 4);
    EXPECT_FALSE(fs::is_symlink(save / slotFileName(firstGenerationSlot)));
    EXPECT_EQ(contentsOf(save / slotFileName(firstGenerationSlot)), oldSave);
    // Loaded through the link, the slot is the file it leads to.
    EXPECT_EQ(readSlot(1), freshSave);
#endif
}

TEST_F(LinkedSlots, ThatLeadToNoRegularFileAreNotWrittenThrough)
{
#ifdef _WIN32
    GTEST_SKIP() << "a symbolic link needs a privilege Windows users seldom have";
#else
    startPlaying();
    const fs::path save = tree->saveFolder();
    const fs::path folder = tree->root() / "a-folder";
    fs::create_directories(folder);
    fs::create_symlink("/dev/null", save / slotFileName(1));
    fs::create_symlink(folder, save / slotFileName(2));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveGame(*game, 1));
    EXPECT_FALSE(saveGame(*game, 2));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("not a regular file"), std::string::npos) << errors;
    struct stat status {};
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::is_symlink(save / slotFileName(1)));
    EXPECT_TRUE(fs::is_symlink(save / slotFileName(2)));
    for (const auto& entry : fs::directory_iterator("/dev")) {
        EXPECT_EQ(entry.path().filename().string().rfind("null.", 0), std::string::npos) << entry.path();
    }
#endif
}
