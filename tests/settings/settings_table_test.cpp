// The table of settings keys, and what it gives two copies of the game sharing one file: each
// copy's changes are merged over the file as it is, under a lock, and the file stays what the
// player made of it (a link stays a link, the permissions stay).
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/stale_temporaries.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

// A field left at its default here would make a key that copies or writes nothing look right,
// because the tests below tell a moved value from an unmoved one by its difference from
// Settings{}. A field added to the record needs a changed value here too.
Settings changedEverywhere()
{
    Settings s;
    s.fullscreen = true;
    s.wholeNumberScaling = true;
    s.musicVolume = 1;
    s.soundVolume = 2;
    s.silentInBackground = false;
    s.language = Language::english;
    // The two bindings use different places, 0 and 1, and the second also sets KeyChord's second
    // value, so the written text has to carry all of these to read back equal.
    bindKey(s.keys, KeyAction::pause, 0, KeyChord{SDLK_p});
    bindKey(s.keys, KeyAction::mute, 1, KeyChord{SDLK_n, true});
    return s;
}

}  // namespace

// The test walks the table itself, so a new key is checked without being listed here. For each key
// it takes the name, the line in the written text, the copying and the round trip through text in
// turn.
TEST(SettingKeys, EveryKeyIsNamedOnceAndCopiesOnlyItsOwnField)
{
    std::set<std::string> names;
    const Settings changed = changedEverywhere();
    for (const SettingKey& key : settingKeys()) {
        SCOPED_TRACE(key.name);
        EXPECT_TRUE(names.insert(key.name).second) << "named twice";
        // The leading line break ties the match to the start of a line, so a key whose name is
        // only the tail of another's cannot pass by it: "\nvolume =" is not found in
        // "\nmusic_volume =".
        EXPECT_NE(formatSettings(Settings{}).find("\n" + key.name + " ="), std::string::npos);
        // The copy moves this key's value and no other.
        Settings target;
        key.copy(target, changed);
        for (const SettingKey& other : settingKeys()) {
            // Keys are told apart by address, so both loops must walk the same lasting table. One
            // arm of the choice is a temporary, so the result is a temporary copy too, and the
            // const reference keeps it alive to the end of the loop body.
            const Settings& expected = &other == &key ? changed : Settings{};
            EXPECT_EQ(other.write(target), other.write(expected)) << other.name;
        }
        // What the writer gives, the reader takes back.
        Settings read;
        // The value is read into a fresh default record, so what comes back can only have come
        // from the text. Comparing by key.write() looks at this key alone and leaves the rest of
        // the record out.
        EXPECT_TRUE(key.read(key.write(changed), read));
        EXPECT_EQ(key.write(read), key.write(changed));
    }
    // Every field of the record has its key: a record changed everywhere reads back whole.
    EXPECT_EQ(parseSettings(formatSettings(changed), "s.ini").settings, changed);
}

// A three-way merge: base is what this copy last knew, mine is what it has now, theirs is what the
// file holds. A key counts as changed by this copy only where mine differs from base; otherwise
// the value of theirs is taken, even when it is a default.
TEST(SettingsMerge, KeysThisCopyChangedComeFromItEveryOtherFromTheFile)
{
    // Starts from the defaults and applies one change, so each case names only what differs. The
    // parameter is auto because every lambda has a type of its own.
    const auto with = [](auto change) {
        Settings s;
        change(s);
        return s;
    };
    struct Case {
        const char* name;
        Settings base, mine, theirs, expected;
    };
    // Each row gives base, mine, theirs and expected in that order, and {} stands for a record of
    // defaults. In the "changed back" row base and mine are both English, so nothing counts as
    // changed here and the file's default language stays.
    const std::vector<Case> cases = {
        {"nothing changed anywhere", {}, {}, {}, {}},
        {"only this copy changed", {}, with([](Settings& s) { s.musicVolume = 9; }), {},
         with([](Settings& s) { s.musicVolume = 9; })},
        {"only the other copy changed: kept, not undone", {}, {}, with([](Settings& s) { s.musicVolume = 9; }),
         with([](Settings& s) { s.musicVolume = 9; })},
        {"each changed another key: both kept", {}, with([](Settings& s) { s.soundVolume = 3; }),
         with([](Settings& s) { s.musicVolume = 9; }), with([](Settings& s) {
             // With base at its defaults, sound 3 differs from base only in mine and music 9 only
             // in theirs, so the merged record holds both.
             s.soundVolume = 3;
             s.musicVolume = 9;
         })},
        {"both changed one key: the later write wins", {}, with([](Settings& s) { s.musicVolume = 3; }),
         with([](Settings& s) { s.musicVolume = 9; }), with([](Settings& s) { s.musicVolume = 3; })},
        {"changed back to what this copy knew: the other's value stands",
         with([](Settings& s) { s.language = Language::english; }),
         with([](Settings& s) { s.language = Language::english; }), {},
         {}},
        {"key places merge one by one",  {}, with([](Settings& s) { bindKey(s.keys, KeyAction::pause, 0, KeyChord{SDLK_p}); }),
         with([](Settings& s) { bindKey(s.keys, KeyAction::mute, 0, KeyChord{SDLK_n}); }), with([](Settings& s) {
             // The unit of the merge is one place of one action, not the whole key table: pause's
             // place 0 comes from mine and mute's place 0 from theirs.
             bindKey(s.keys, KeyAction::pause, 0, KeyChord{SDLK_p});
             bindKey(s.keys, KeyAction::mute, 0, KeyChord{SDLK_n});
         })},
        {"one key for two actions after the merge: this copy's whole table",
         {}, with([](Settings& s) { bindKey(s.keys, KeyAction::pause, 0, KeyChord{SDLK_p}); }),
         with([](Settings& s) { bindKey(s.keys, KeyAction::mute, 0, KeyChord{SDLK_p}); }),
         with([](Settings& s) { bindKey(s.keys, KeyAction::pause, 0, KeyChord{SDLK_p}); })},
    };
    // In the last case, mine puts SDLK_p on pause and the file puts it on mute. Taken place by
    // place, one key would then serve two actions, so the expected record has mine's table alone,
    // with mute as mine had it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergeSettings(c.base, c.mine, c.theirs), c.expected);
    }
}

// Gives each test an empty folder of its own and a SettingsFile whose path lies in it, so nothing
// is shared between tests or with the player's real settings. The static helpers look at the disk
// directly and not through the settings code under test.
class SharedSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string, and afterwards
        // pattern holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "quendrath-shared-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The inner "quendrath" folder is not made here. Tests that begin with
        // writeMergedSettings() rely on it to make the folder, while tests that put files there
        // themselves create it first.
        file.path = (folder / "quendrath" / "settings.ini").string();
    }
    void TearDown() override
    {
        // The error_code form does not throw on a file system error, so a failed clean-up does not
        // turn a passing test into a failing one.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    static std::string contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Lists names of every kind, links and folders included, so a temporary or lock file left
    // behind by a write shows up in the comparison.
    static std::set<std::string> entries(const fs::path& path)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // stat() follows links, so for a linked settings.ini this gives the target's mode. The mask
    // drops the file type and keeps the permission bits; a missing file gives 0, as status starts
    // zeroed.
    static mode_t modeOf(const fs::path& path)
    {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }

    fs::path folder;
    SettingsFile file;
};

// Two SettingsFile objects on one path stand for two running copies. The other copy writes sound
// 22 first; this copy knows nothing of it when it writes music 11, so 22 survives only if the
// merge reads the file again.
TEST_F(SharedSettingsFile, TwoCopiesKeepEachOthersChanges)
{
    SettingsFile other = file;
    Settings mine;
    mine.musicVolume = 11;
    Settings theirs;
    theirs.soundVolume = 22;
    const SettingsMerge first = writeMergedSettings(other, theirs);
    ASSERT_TRUE(first.written) << first.failure;
    const SettingsMerge second = writeMergedSettings(file, mine);
    ASSERT_TRUE(second.written) << second.failure;
    EXPECT_EQ(second.merged.musicVolume, 11);
    EXPECT_EQ(second.merged.soundVolume, 22) << "the other copy's change was undone";
    EXPECT_EQ(readSettingsFile(file.path).settings, second.merged);
}

// The child process takes the lock and reports through the pipe, and only then does the parent
// start its merge. Without that order the parent could win the lock and the test would prove
// nothing.
TEST_F(SharedSettingsFile, TheMergeWaitsForAnotherWriterHoldingTheLock)
{
    // The folder itself is what gets locked, so it has to exist before the child opens it.
    fs::create_directories(fs::path(file.path).parent_path());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Another copy in the middle of its own merge: it holds the lock, writes, lets go.
        const int lock = open(fs::path(file.path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
        // flock() is advisory: it holds back only a writer that asks for a lock on the same
        // folder. The byte goes into the pipe after this call returns, so the parent never starts
        // before the lock is held.
        flock(lock, LOCK_EX);
        (void)!write(ready[1], "x", 1);
        // The child keeps the lock for 300 ms with nothing written yet. A merge that did not wait
        // would read in this gap, find no file and miss the music volume of 7.
        usleep(300 * 1000);
        Settings theirs;
        theirs.musicVolume = 7;
        std::string failure;
        writeSettingsFile(file.path, formatSettings(theirs), failure);
        // Ends the child at once. Returning would run TearDown and the following tests in a second
        // process and delete the folder the parent is using. Its descriptors close with it, and
        // that lets go of the lock.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    Settings mine;
    mine.soundVolume = 99;
    const SettingsMerge merge = writeMergedSettings(file, mine);
    int status = 0;
    // The child is reaped and the pipe closed before the ASSERT below, which leaves the function
    // when it fails.
    waitpid(writer, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(merge.written) << merge.failure;
    const Settings now = readSettingsFile(file.path).settings;
    EXPECT_EQ(now.musicVolume, 7) << "read before the other writer was done";
    EXPECT_EQ(now.soundVolume, 99);
}

TEST_F(SharedSettingsFile, ALinkedFileIsWrittenThroughToItsTargetKeepingItsMode)
{
    struct Case {
        const char* name;
        std::string link;  // what settings.ini points at
        fs::path target;   // the file that must get the text
    };
    // A relative link is resolved from the folder that holds it: settings.ini lies in quendrath/,
    // so "../dotfiles/quendrath.ini" leads to dotfiles/ beside it. In the third case the write has
    // to follow two links to reach the real file.
    const std::vector<Case> cases = {
        {"a relative link", "../dotfiles/quendrath.ini", folder / "dotfiles" / "quendrath.ini"},
        {"an absolute link", (folder / "dotfiles" / "quendrath.ini").string(), folder / "dotfiles" / "quendrath.ini"},
        {"a link to a link", "../dotfiles/second.ini", folder / "dotfiles" / "quendrath.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "quendrath");
        fs::remove_all(folder / "dotfiles");
        fs::create_directories(folder / "quendrath");
        fs::create_directories(folder / "dotfiles");
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // mode is set and the file is read.
        std::ofstream(folder / "dotfiles" / "quendrath.ini") << "music_volume = 3\n";
        // Set outright so that the umask plays no part. 0644 also differs from the 0600 a new file
        // gets, so a target swapped for a new file without its old mode would be noticed.
        chmod((folder / "dotfiles" / "quendrath.ini").c_str(), 0644);
        fs::create_symlink("quendrath.ini", folder / "dotfiles" / "second.ini");
        fs::create_symlink(c.link, file.path);
        // kept takes what the file holds and mine starts as its copy, so the sound volume is the
        // one value that differs between them.
        file.kept = readSettingsFile(file.path).settings;
        ASSERT_EQ(file.kept.musicVolume, 3);
        Settings mine = file.kept;
        mine.soundVolume = 44;
        const SettingsMerge merge = writeMergedSettings(file, mine);
        ASSERT_TRUE(merge.written) << merge.failure;
        EXPECT_TRUE(fs::is_symlink(file.path)) << "the link was replaced";
        // read_symlink() gives the link's stored text, so a relative link must stay relative and a
        // link to a link must not be shortened to its final target.
        EXPECT_EQ(fs::read_symlink(file.path).string(), c.link);
        const Settings there = parseSettings(contents(c.target), "t").settings;
        EXPECT_EQ(there.soundVolume, 44);
        EXPECT_EQ(there.musicVolume, 3);
        EXPECT_EQ(modeOf(c.target), 0644u);
        // Both folders are listed in full, the link's and the target's, since a write could leave
        // a temporary in either.
        EXPECT_EQ(entries(folder / "dotfiles"), (std::set<std::string>{"quendrath.ini", "second.ini"}));
        EXPECT_EQ(entries(folder / "quendrath"), std::set<std::string>{"settings.ini"});
    }
}

TEST_F(SharedSettingsFile, AFileKeepsItsPermissionsAndANewOneIsThePlayersAlone)
{
    Settings mine;
    mine.musicVolume = 5;
    ASSERT_TRUE(writeMergedSettings(file, mine).written);
    EXPECT_EQ(modeOf(file.path), 0600u);
    // 0640 is not the 0600 of a new file, so finding it again after the second write shows that
    // the mode was carried over and not set afresh.
    chmod(file.path.c_str(), 0640);
    mine.musicVolume = 6;
    ASSERT_TRUE(writeMergedSettings(file, mine).written);
    EXPECT_EQ(modeOf(file.path), 0640u);
}

TEST_F(SharedSettingsFile, StaleTemporariesOfOurPatternAloneAreRemoved)
{
    const fs::path there = fs::path(file.path).parent_path();
    fs::create_directories(there);
    // Writes a one-byte file, then moves its modification time back by ageSeconds from the time
    // the file system just gave it.
    const auto make = [&](const std::string& name, int ageSeconds) {
        std::ofstream(there / name) << "x";
        const auto when = fs::last_write_time(there / name) - std::chrono::seconds(ageSeconds);
        fs::last_write_time(there / name, when);
    };
    // A minute past the limit, so the seconds the test itself takes do not matter.
    const int old = staleTemporarySeconds + 60;
    make("settings.ini", old);
    make("settings.ini.Ab3xYz", old);      // ours, left by a kill
    make("save01.txt.q9Q9q9", old);        // ours too, when asked for
    make("settings.ini.Ab3xY0", 5);        // a write that may still be running
    make("settings.ini.Ab3xY", old);       // five letters: not mkstemp's
    make("settings.ini.Ab3x-z", old);      // not its letters either
    make("settings.ini~", old);            // an editor's backup
    make("settings.ini.bak", old);
    make("other.ini.Ab3xYz", old);         // another program's
    fs::create_directories(there / "settings.ini.FOLDER");
    fs::create_symlink("settings.ini", there / "settings.ini.LINKED");
    const std::vector<std::string> removed = removeStaleTemporaries(there.string(), {"settings.ini", "save01.txt"});
    // Compared as sets because a folder listing has no fixed order. The names come back without
    // their folder.
    EXPECT_EQ(std::set<std::string>(removed.begin(), removed.end()),
              (std::set<std::string>{"settings.ini.Ab3xYz", "save01.txt.q9Q9q9"}));
    EXPECT_EQ(entries(there), (std::set<std::string>{"settings.ini", "settings.ini.Ab3xY0", "settings.ini.Ab3xY",
                                                     "settings.ini.Ab3x-z", "settings.ini~", "settings.ini.bak",
                                                     "other.ini.Ab3xYz", "settings.ini.FOLDER",
                                                     "settings.ini.LINKED"}));
}
