/*
 * Replaces a file's contents by writing a temporary file beside it and then putting that in its
 * place. writeTargetOf resolves symbolic links first, so the work happens next to the real file
 * and the link survives. The target is not touched before the final replace, and a failure after
 * the temporary exists removes it again.
 */
#include "core/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, const std::string& text, int& writeError)
{
    size_t done = 0;
    // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next turn starts at
    // byte 4096 with 5904 left. An interrupted call (EINTR) is simply tried again.
    while (done < text.size()) {
        const ssize_t put = ::write(descriptor, text.data() + done, text.size() - done);
        if (put > 0) {
            done += static_cast<size_t>(put);
        } else if (put == 0 || errno != EINTR) {
            // A write that returns 0 sets no errno, so EIO stands in for the reason.
            writeError = put == 0 ? EIO : errno;
            return false;
        }
    }
    return true;
}

}  // namespace

std::string writeTargetOf(const std::string& path, std::string& failure)
{
    fs::path current = pathFromText(path);
    // The hop limit ends a ring of links, which would otherwise be followed forever.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        // A missing file ends the chain here too, and its path is the answer.
        if (error || !fs::is_symlink(status)) {
            return textFromPath(current);
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            failure = textFromPath(current) + ": cannot read the link: " + error.message();
            return {};
        }
        // A link in /saves that reads ../other/a.sav becomes /saves/../other/a.sav.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    failure = path + ": " + std::strerror(ELOOP);
    return {};
}

bool writeFileAtomically(const std::string& path, const std::string& text, NewFileMode newFile,
                         std::string& failure)
{
    const std::string target = writeTargetOf(path, failure);
    if (target.empty()) {
        return false;
    }
    struct stat existing {};
    const bool exists = statPath(target, existing) == 0;
    // A link is followed only to a file: replacing what a link to /dev/null or a folder leads
    // to is no save.
    if (exists && !S_ISREG(existing.st_mode) && target != path) {
        failure = path + ": the link leads to " + target + ", which is not a regular file";
        return false;
    }
    std::string temporary;
    const int descriptor = createTemporaryFile(target, temporary, newFile == NewFileMode::playerOnly);
    if (descriptor < 0) {
        failure = target + ": cannot create a file beside it: " + std::strerror(errno);
        return false;
    }
    int writeError = 0;
    // The old permissions go on before any text does, and a failure here skips the write.
    if (exists && S_ISREG(existing.st_mode) && setFileMode(descriptor, existing.st_mode & 07777) != 0) {
        writeError = errno;
    }
    if (writeError == 0) {
        writeAll(descriptor, text, writeError);
    }
    // Syncing must come before the replace, or a power cut could leave the target's name on a file
    // without its text.
    if (writeError == 0 && syncFile(descriptor) != 0) {
        writeError = errno;
    }
    // Close runs whatever happened before, so the descriptor is not leaked. Its own error counts
    // as a failed write, but does not hide an earlier one.
    if (close(descriptor) != 0 && writeError == 0) {
        writeError = errno;
    }
    if (writeError != 0) {
        failure = target + ": cannot write: " + std::strerror(writeError);
        removeFile(temporary);
        return false;
    }
    // The replace is kept by the folder too, so a power cut finds the new file.
    if (!replaceFileAtomically(temporary, target)) {
        failure = target + ": cannot rename the new file over it: " + std::strerror(errno);
        removeFile(temporary);
        return false;
    }
    return true;
}
