/*
 * Clears a folder of temporary files left by interrupted writes. An entry must first match one of
 * the names, then pass the checks of type, owner and age, before it is unlinked. Status and
 * removal both go through the open folder's descriptor, so they act on the folder that was listed.
 */
#include "core/stale_temporaries.h"

#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's name and six of mkstemp's letters and digits after a dot.
bool temporaryOf(const std::string& entry, const std::string& name)
{
    // Seven is the dot plus six characters: "slot1.sav" has 9, so "slot1.sav.aB3xY9" must have 16.
    // Testing the size first also keeps the index of the dot in range.
    if (entry.size() != name.size() + 7 || entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') {
        return false;
    }
    for (size_t i = name.size() + 1; i < entry.size(); ++i) {
        const char c = entry[i];
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> removed;
    DIR* listing = opendir(folder.c_str());
    // A folder that cannot be opened, such as one not made yet, gives an empty list.
    if (listing == nullptr) {
        return removed;
    }
    const time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        const std::string entryName = entry->d_name;
        bool ours = false;
        for (const std::string& name : names) {
            ours = ours || temporaryOf(entryName, name);
        }
        if (!ours) {
            continue;
        }
        // Looked at without following a link: a link of that name is nobody's temporary file.
        struct stat status {};
        // A file modified 599 seconds ago is kept, one of 600 seconds goes; a time in the future
        // gives a negative age and is kept.
        if (fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != geteuid() || now - status.st_mtime < staleTemporarySeconds) {
            continue;
        }
        // A name is reported only if its file was really removed.
        if (unlinkat(dirfd(listing), entry->d_name, 0) == 0) {
            removed.push_back(entryName);
        }
    }
    closedir(listing);
    return removed;
}
