#pragma once
// A file system of a few pages of its own, for the cases an ordinary folder cannot show: a
// disk that is full, one mounted read-only. Mounting needs root; elsewhere the test is skipped
// with a message saying so.
#include <filesystem>
#include <string>

class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when mounted; otherwise why not, for the skip message.
    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& root() const { return root_; }
    // Fills every free block with one file of its own.
    void fill() const;
    void makeReadOnly() const;

private:
    std::filesystem::path root_;
    std::string unavailable_;
    bool mounted_ = false;
};

// In a test body: the disk, or a skip when it cannot be had.
#define QUENDRATH_SMALL_DISK(disk)                                          \
    SmallDisk disk;                                                         \
    if (!disk.unavailable().empty()) {                                      \
        GTEST_SKIP() << "no small disk to fill: " << disk.unavailable();    \
    }
