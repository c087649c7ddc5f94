/*
 * Mounts a 256 KiB tmpfs on a new temporary folder and takes it down again. The constructor
 * records a reason where a step fails, and the destructor undoes only the steps that root_ and
 * mounted_ say were reached.
 */
#include "support/small_disk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

SmallDisk::SmallDisk()
{
    if (geteuid() != 0) {
        unavailable_ = "mounting a tmpfs needs root";
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "quendrath-disk-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        unavailable_ = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    // Set before the mount, so that the destructor removes the folder even when mounting fails.
    root_ = pattern;
    if (mount("tmpfs", root_.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
        unavailable_ = std::string("mount: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    if (mounted_) {
        // Detaching works even while a file on the disk is still open.
        umount2(root_.c_str(), MNT_DETACH);
    }
    if (!root_.empty()) {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
}

void SmallDisk::fill() const
{
    std::ofstream filler(root_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after each block makes a full disk show at once, which ends the loop.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
}

void SmallDisk::makeReadOnly() const
{
    mount(nullptr, root_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
}
