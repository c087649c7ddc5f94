#include "settings/settings_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/regular_file.h"

namespace fs = std::filesystem;

namespace {

// The file a write lands in: the path itself, or the end of its chain of symbolic links (a
// relative link read from the link's own folder). A link to a missing file names the file
// the write makes.
std::string writeTarget(const std::string& path, std::string& failure)
{
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (error || !fs::is_symlink(status)) {
            return current.string();
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            failure = current.string() + ": cannot read the link: " + error.message();
            return {};
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    failure = path + ": " + std::strerror(ELOOP);
    return {};
}

std::string folderOf(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// The permissions the file keeps: an existing file's own, 0600 for a new one.
mode_t modeFor(const std::string& target)
{
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        return existing.st_mode & 07777;
    }
    return 0600;
}

bool writeAll(int descriptor, const std::string& text, int& writeError)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(descriptor, text.data() + done, text.size() - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
        } else if (put == 0 || errno != EINTR) {
            writeError = put == 0 ? EIO : errno;
            return false;
        }
    }
    return true;
}

// The new text in a file of its own beside `target`, then renamed over it. Shared by the
// plain file and the end of a link, so the replace is always in the target's own folder.
bool replaceFile(const std::string& target, const std::string& text, std::string& failure)
{
    const mode_t mode = modeFor(target);
    std::string temporary = target + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        failure = target + ": cannot create a file beside it: " + std::strerror(errno);
        return false;
    }
    int writeError = 0;
    if (fchmod(descriptor, mode) != 0) {
        writeError = errno;
    }
    if (writeError == 0) {
        writeAll(descriptor, text, writeError);
    }
    if (writeError == 0 && fsync(descriptor) != 0) {
        writeError = errno;
    }
    if (close(descriptor) != 0 && writeError == 0) {
        writeError = errno;
    }
    if (writeError != 0) {
        failure = target + ": cannot write: " + std::strerror(writeError);
        unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = target + ": cannot rename the new file over it: " + std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    // The rename is kept by the folder: synced too, so a power cut finds the new file.
    const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

bool makeFolders(const std::string& path, std::string& failure)
{
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        failure = folder.string() + ": cannot create the folder: " + error.message();
        return false;
    }
    return true;
}

// An exclusive lock on a folder, held while it lives. The folder, not the file, is locked:
// the file is replaced by a rename, and a lock on the old file would not bar the new one.
struct FolderLock {
    int descriptor = -1;

    explicit FolderLock(const std::string& folder)
    {
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0) {
            while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock()
    {
        if (descriptor >= 0) {
            close(descriptor);  // and the lock with it
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
};

}  // namespace

std::string settingsFilePath(const char* xdgConfigHome, const char* home)
{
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
    return settingsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

SettingsRead readSettingsFile(const std::string& path)
{
    SettingsRead read;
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
    const std::string target = writeTarget(path, failure);
    return !target.empty() && replaceFile(target, text, failure);
}

std::string settingsFileTarget(const std::string& path)
{
    std::string ignored;
    const std::string target = writeTarget(path, ignored);
    return target.empty() ? path : target;
}

SettingsMerge writeMergedSettings(const SettingsFile& file, const Settings& mine)
{
    SettingsMerge merge;
    if (!makeFolders(file.path, merge.failure)) {
        return merge;
    }
    const std::string target = writeTarget(file.path, merge.failure);
    if (target.empty()) {
        return merge;
    }
    const FolderLock lock(folderOf(target));
    SettingsRead now = readSettingsFile(target);
    merge.warnings = std::move(now.warnings);
    merge.merged = mergeSettings(file.kept, mine, now.settings);
    merge.written = replaceFile(target, formatSettings(merge.merged), merge.failure);
    return merge;
}
