/*
 * Reads a regular file into memory under a size limit. The file is opened first, then its type and
 * size are checked on the descriptor, and then it is read to its end. Refusals go through one
 * lambda that sets `why` and returns the code; those made after the open close the descriptor
 * first.
 */
#include "core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something else";
}

std::string limitText(size_t limit)
{
    // 65536 reads as "64 KiB", 1000 as "1000 bytes".
    return limit % 1024 == 0 ? std::to_string(limit / 1024) + " KiB" : std::to_string(limit) + " bytes";
}

}  // namespace

FileRefusal readRegularFile(const std::string& path, size_t limit, std::string& contents, std::string& why)
{
    const auto refuse = [&](FileRefusal refusal, std::string reason) {
        why = std::move(reason);
        return refusal;
    };
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // Copied at once, because the stat below may overwrite errno.
        const int error = errno;
        struct stat status {};
        // Opening a socket fails with ENXIO and leaves no descriptor to examine, so its kind is
        // looked up by path, for the message only.
        if (error == ENXIO && stat(path.c_str(), &status) == 0) {  // a socket
            return refuse(FileRefusal::notRegular, std::string("it is ") + kindOf(status.st_mode) + ", not a regular file");
        }
        return refuse(error == ENOENT ? FileRefusal::missing : FileRefusal::failed, std::strerror(error));
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        return refuse(FileRefusal::failed, std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        return refuse(FileRefusal::notRegular, std::string("it is ") + kindOf(status.st_mode) + ", not a regular file");
    }
    if (static_cast<unsigned long long>(status.st_size) > limit) {
        close(descriptor);
        return refuse(FileRefusal::tooLarge, "larger than " + limitText(limit));
    }
    // The size is only a hint: the read itself stops one byte past the limit.
    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    for (;;) {
        // A full buffer must grow before the next read, since a read of zero bytes returns 0 and
        // would look like the end of the file. A 100-byte file fills its buffer, grows it to 4096,
        // reads 0 and is cut back to 100.
        if (filled == text.size()) {
            if (text.size() > limit) {
                close(descriptor);
                return refuse(FileRefusal::tooLarge, "larger than " + limitText(limit));
            }
            // Growth stops at limit + 1: with a limit of 65536 the buffer can reach 65537, and
            // filling that last byte proves the file too large. The 4096 floor lets a file of
            // reported size 0 grow at all.
            text.resize(std::min(std::max<size_t>(text.size() * 2, 4096), limit + 1));
        }
        const ssize_t count = read(descriptor, text.data() + filled, text.size() - filled);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            close(descriptor);
            return refuse(FileRefusal::failed, std::strerror(error));
        }
        filled += static_cast<size_t>(count);
    }
    close(descriptor);
    text.resize(filled);
    // The caller's string is replaced only now, after the whole file has been read.
    contents = std::move(text);
    return FileRefusal::none;
}
