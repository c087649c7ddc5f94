/*
 * Finds, reads and writes the player's settings file. A read that fails gives the default settings
 * and a warning instead of an error. A merged write makes the folders, follows links to the real
 * target, locks that target's folder, reads the file again, merges this copy's changes in and
 * replaces the file before the lock goes.
 */
#include "settings/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

// A bare name such as settings.ini has an empty parent path, which becomes "." so that there is a
// folder to name and lock.
std::string folderOf(const std::string& path)
{
    const std::string folder = textFromPath(pathFromText(path).parent_path());
    return folder.empty() ? "." : folder;
}

bool makeFolders(const std::string& path, std::string& failure)
{
    const fs::path folder = pathFromText(path).parent_path();
    std::error_code error;
    // The error_code form reports trouble in error instead of throwing filesystem_error; folders
    // that already exist are no error.
    fs::create_directories(folder, error);
    if (error) {
        failure = textFromPath(folder) + ": cannot create the folder: " + error.message();
        return false;
    }
    return true;
}

// An exclusive lock on a folder, held while it lives. The folder, not the file, is locked:
// the file is replaced by a rename, and a lock on the old file would not bar the new one.
struct FolderLock {
    long long lock = -1;

    FolderLock(const std::string& folder, int patience) : lock(lockFolder(folder, patience)) {}
    ~FolderLock() { unlockFolder(lock); }
    // A copy would run unlockFolder on the same lock a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
};

}  // namespace

std::string settingsFilePath(const char* xdgConfigHome, const char* home)
{
    // getenv gives null for an unset variable, so null is tested before the first character is
    // read.
    const auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
    if (absolute(xdgConfigHome)) {
        return std::string(xdgConfigHome) + "/quendrath/settings.ini";
    }
    if (absolute(home)) {
        return std::string(home) + "/.config/quendrath/settings.ini";
    }
    return {};
}

std::string settingsFilePath()
{
    return playerFilePath("settings.ini", settingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
}

SettingsRead readSettingsFile(const std::string& path)
{
    SettingsRead read;
    // Called only before anything is parsed, so what it returns is the default settings and this
    // one warning.
    const auto fail = [&](const std::string& why) {
        read.warnings.push_back(path + ": " + why + ", the defaults are used");
        return read;
    };
    // A FIFO or a device put in the file's place would otherwise hold start-up forever or feed
    // it without end.
    std::string text;
    std::string why;
    switch (readRegularFile(path, settingsFileLimit, text, why)) {
    case FileRefusal::none:
        break;
    case FileRefusal::missing:
        return read;
    case FileRefusal::notRegular:
    case FileRefusal::tooLarge:
        return fail(why);
    case FileRefusal::failed:
        return fail("cannot read: " + why);
    }
    return parseSettings(text, path);
}

bool writeSettingsFile(const std::string& path, const std::string& text, std::string& failure)
{
    if (!makeFolders(path, failure)) {
        return false;
    }
    return writeFileAtomically(path, text, NewFileMode::playerOnly, failure);
}

std::string settingsFileTarget(const std::string& path)
{
    std::string ignored;
    const std::string target = writeTargetOf(path, ignored);
    return target.empty() ? path : target;
}

SettingsMerge writeMergedSettings(const SettingsFile& file, const Settings& mine, int patience)
{
    SettingsMerge merge;
    if (!makeFolders(file.path, merge.failure)) {
        return merge;
    }
    const std::string target = writeTargetOf(file.path, merge.failure);
    if (target.empty()) {
        return merge;
    }
    // Taken once the folders exist and the links are followed, and released when the function
    // returns, so the read, the merge and the rename below all happen under it.
    const FolderLock lock(folderOf(target), patience);
    if (lock.lock == folderLockBusy) {
        merge.lockBusy = true;
        merge.failure = folderOf(target) + ": another copy of the game holds its lock";
        return merge;
    }
    SettingsRead now = readSettingsFile(target);
    merge.warnings = std::move(now.warnings);
    // Set even if the write then fails: look at written before taking merged as what the file
    // holds.
    merge.merged = mergeSettings(file.kept, mine, now.settings);
    merge.written = writeFileAtomically(target, formatSettings(merge.merged), NewFileMode::playerOnly, merge.failure);
    return merge;
}
