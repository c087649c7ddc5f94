#include "world/text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>

#include "gfx/warning.h"

void TextReader::skipWhitespace()
{
    while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position])) != 0) {
        ++position;
    }
}

bool TextReader::readInt(int& value)
{
    skipWhitespace();
    size_t cursor = position;
    bool negative = false;
    if (cursor < text.size() && (text[cursor] == '+' || text[cursor] == '-')) {
        negative = text[cursor] == '-';
        ++cursor;
    }
    if (cursor >= text.size() || std::isdigit(static_cast<unsigned char>(text[cursor])) == 0) {
        // A sign is already part of the number a stream reads: it stays used up even though
        // no digit follows, and the next read starts after it.
        position = cursor;
        return false;
    }
    long long magnitude = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    while (cursor < text.size() && std::isdigit(static_cast<unsigned char>(text[cursor])) != 0) {
        magnitude = magnitude * 10 + (text[cursor] - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
        ++cursor;
    }
    position = cursor;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool TextReader::readWord(std::string& word, size_t maxLength)
{
    skipWhitespace();
    const size_t start = position;
    while (position < text.size() && position - start < maxLength &&
           std::isspace(static_cast<unsigned char>(text[position])) == 0) {
        ++position;
    }
    if (position == start) {
        return false;
    }
    word.assign(text.substr(start, position - start));
    return true;
}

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
    return "not a regular file";
}

bool refuse(const std::string& path, const std::string& reason)
{
    warn("cannot read " + path + ": " + reason);
    return false;
}

}  // namespace

bool readTextFile(const std::string& path, std::string& contents)
{
    // Non-blocking, so that a FIFO without a writer opens at once instead of hanging the game
    // inside open(); the type is then taken from the open file itself, not from a name that
    // could be swapped between a check and the open.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ENXIO && stat(path.c_str(), &status) == 0) {
            return refuse(path, std::string("it is ") + kindOf(status.st_mode));  // a socket
        }
        return refuse(path, std::strerror(error));
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        return refuse(path, std::strerror(error));
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        return refuse(path, std::string("it is ") + kindOf(status.st_mode) + ", not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxTextFileBytes / 1024) + " KiB, not a game file";
    if (static_cast<unsigned long long>(status.st_size) > maxTextFileBytes) {
        close(descriptor);
        return refuse(path, tooLarge);
    }
    // The size is only a hint (the file may grow while it is read): the read itself stops one
    // byte past the cap.
    std::string text(static_cast<size_t>(status.st_size), '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() > maxTextFileBytes) {
                close(descriptor);
                return refuse(path, tooLarge);
            }
            text.resize(std::min(std::max<size_t>(text.size() * 2, 4096), maxTextFileBytes + 1));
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
            return refuse(path, std::strerror(error));
        }
        filled += static_cast<size_t>(count);
    }
    close(descriptor);
    text.resize(filled);
    contents = std::move(text);
    return true;
}
