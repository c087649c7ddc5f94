#pragma once
#include <filesystem>
#include <string>

struct stat;

// The few file operations that differ between Linux and Windows, for the readers and writers
// of the player's files (the save, the settings) and of the game's data. Paths are UTF-8
// everywhere in the game; on Windows they become wide strings here and only here, so a user
// folder such as C:\Users\Zoë works. Every function that fails sets errno, so callers word
// their warning with strerror on both platforms.

// Where the player's own file `name` (a bare file name) lives on this platform. Windows keeps a
// game's files for each user in %APPDATA%\Quendrath\ (createTemporaryFile makes the folder on
// the first write); the program's own folder is never written. Elsewhere the game keeps its own conventions and
// `usual` is returned unchanged. Empty when Windows names no such folder.
std::string playerFilePath(const std::string& name, const std::string& usual);

// The folder itself: %APPDATA%\Quendrath on Windows (empty when Windows names none), `usual`
// elsewhere.
std::string playerFolder(const std::string& usual);

// `name` inside `folder`, joined with the separator the folder is written with: a backslash
// for a folder Windows named (%APPDATA%\Quendrath), a slash for every other, so that a path
// in a warning reads one way throughout.
std::string pathInFolder(const std::string& folder, const std::string& name);

// stat(2) for a UTF-8 path (on Windows through the wide call); 0, or -1.
int statPath(const std::string& path, struct stat& status);

// A path of the filesystem library for a UTF-8 path, and back: on Windows a plain std::string
// would be read, and path::string() written, in the ANSI code page.
std::filesystem::path pathFromText(const std::string& text);
std::string textFromPath(const std::filesystem::path& path);

// Opens a file for reading, as bytes (no line-end translation on Windows), without waiting on a
// FIFO that has no writer and without keeping another program from replacing the file. A
// descriptor for read, fstat and close, or -1 (errno EISDIR for a folder on Windows, which
// cannot open one as a file).
int openForReading(const std::string& path);

// Makes a new file of its own beside `target`, named target + "." + six letters and digits (the
// pattern the stale-file cleaner looks for), never one that exists already, and opens it for
// writing as bytes. POSIX gives it the permissions of any new file unless `playerOnly`, then
// 0600; Windows gives it those of the folder. `temporary` gets its name. A descriptor for
// write, syncFile and close, or -1.
int createTemporaryFile(const std::string& target, std::string& temporary, bool playerOnly);

// Gives the new file the POSIX permissions `mode` (fchmod). Windows files take theirs from the
// folder, so there it does nothing. 0, or -1.
int setFileMode(int descriptor, unsigned mode);

// Pushes what was written to the descriptor's file onto the disk. 0, or -1.
int syncFile(int descriptor);

// An exclusive lock among all copies of the game on `folder`, waited for at most `patience`
// milliseconds and held until unlockFolder (POSIX: flock on the folder; Windows: a named mutex
// for the folder's path, as a folder there cannot be locked). -1 when no lock can be had here
// (the caller goes on unlocked); folderLockBusy when another copy held it all that time (one
// stopped or stuck in its write: the caller does not write, and tries again later).
inline constexpr long long folderLockBusy = -2;
long long lockFolder(const std::string& folder, int patience);
void unlockFolder(long long lock);

// Puts the whole file `temporary` in the place of `target` in one step: a reader sees the old
// file or the new one, never a mix or none, and after it returns a power cut keeps the new one
// (POSIX: rename and a sync of the folder; Windows: MoveFileExW with replace and write-through).
bool replaceFileAtomically(const std::string& temporary, const std::string& target);

// Removes a file; what it cannot remove it leaves.
void removeFile(const std::string& path);
