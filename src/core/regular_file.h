#pragma once
#include <cstddef>
#include <string>

// Why readRegularFile gave nothing.
enum class FileRefusal {
    none,
    missing,     // no such file (the open said ENOENT)
    notRegular,  // a FIFO, device, directory or socket
    tooLarge,    // more than the caller's limit
    failed,      // any other error of the open or a read
};

// Reads a whole file of at most `limit` bytes into `contents`, for every file the game reads
// itself (maps, the save, the settings, the font). Only a regular file is read: the open does
// not wait on a FIFO that has no writer, and the type is taken from the open file, not from a
// name that could be swapped in between. The size is checked first and again while reading,
// since the file may grow. On a refusal `contents` is left as it was and `why` says it in a
// few words for a warning line ("No such file or directory", "it is a FIFO, not a regular
// file", "larger than 1024 KiB"). The caller decides whether and how to warn.
FileRefusal readRegularFile(const std::string& path, size_t limit, std::string& contents, std::string& why);
