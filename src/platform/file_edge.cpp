#include "platform/file_edge.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <cwctype>
#include <random>
#else
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

std::filesystem::path pathFromText(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string textFromPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    const bool windowsFolder = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos;
    if (folder.empty()) {
        return name;
    }
    const char last = folder.back();
    if (last == '/' || last == '\\') {
        return folder + name;
    }
    return folder + (windowsFolder ? '\\' : '/') + name;
}

#ifdef _WIN32

namespace {

// Six letters and digits after the target's name, as mkstemp makes them on Linux.
std::string temporaryName(const std::string& target)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, sizeof letters - 2);
    std::string name = target + '.';
    for (int i = 0; i < 6; ++i) {
        name += letters[letter(pick)];
    }
    return name;
}

std::wstring wide(const std::string& text)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
    return result;
}

std::string narrow(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length, nullptr,
                        nullptr);
    return result;
}

// The callers word their failures with strerror, as on Linux.
void setErrnoFromWindows()
{
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    case ERROR_WRITE_PROTECT:
        errno = EROFS;
        break;
    default:
        errno = EIO;
        break;
    }
}

// A descriptor of the C library for a Windows handle, so reading and writing go on as on Linux.
int descriptorFor(HANDLE handle, int flags)
{
    if (handle == INVALID_HANDLE_VALUE) {
        setErrnoFromWindows();
        return -1;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return descriptor;
}

// %APPDATA%, as Windows programs read it, or the roaming application-data folder the shell
// names when the variable is unset or not absolute.
std::wstring applicationDataFolder()
{
    std::wstring folder(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder.data(), static_cast<DWORD>(folder.size()));
    folder.resize(length < folder.size() ? length : 0);
    const bool absolute = folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/');
    if (absolute || folder.starts_with(L"\\\\")) {
        return folder;
    }
    PWSTR known = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &known))) {
        result = known;
    }
    CoTaskMemFree(known);
    return result;
}

}  // namespace

std::string playerFolder(const std::string&)
{
    const std::wstring appData = applicationDataFolder();
    if (appData.empty()) {
        errno = ENOENT;
        return {};
    }
    return narrow(appData) + "\\Quendrath";
}

std::string playerFilePath(const std::string& name, const std::string& usual)
{
    const std::string folder = playerFolder(usual);
    return folder.empty() ? folder : folder + "\\" + name;
}

int statPath(const std::string& path, struct stat& status)
{
    struct _stat64 found {};
    if (_wstat64(wide(path).c_str(), &found) != 0) {
        return -1;
    }
    status = {};
    status.st_dev = found.st_dev;
    status.st_ino = found.st_ino;
    status.st_mode = found.st_mode;
    status.st_nlink = found.st_nlink;
    status.st_size = static_cast<decltype(status.st_size)>(found.st_size);
    status.st_atime = found.st_atime;
    status.st_mtime = found.st_mtime;
    status.st_ctime = found.st_ctime;
    return 0;
}

int openForReading(const std::string& path)
{
    // FILE_SHARE_DELETE lets another copy of the game replace the file while it is read here.
    const std::wstring name = wide(path);
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        // A folder cannot be opened as a file: said as Linux says it of a folder written to.
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            errno = EISDIR;
            return -1;
        }
        SetLastError(ERROR_ACCESS_DENIED);
    }
    return descriptorFor(handle, _O_RDONLY);
}

int createTemporaryFile(const std::string& target, std::string& temporary, bool)
{
    // The player's folder is made on the first write to it; what cannot be made shows as the
    // new file's own failure.
    const size_t separator = target.find_last_of("/\\");
    if (separator != std::string::npos) {
        CreateDirectoryW(wide(target.substr(0, separator)).c_str(), nullptr);
    }
    // CREATE_NEW fails on any name that exists, a link included: what mkstemp promises on Linux.
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        const HANDLE handle = CreateFileW(wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return descriptorFor(handle, _O_WRONLY);
        }
    }
    errno = EEXIST;
    return -1;
}

int setFileMode(int, unsigned)
{
    return 0;
}

int syncFile(int descriptor)
{
    return _commit(descriptor);
}

long long lockFolder(const std::string& folder, int patience)
{
    // A mutex's name may hold no backslash: the folder's full path, spelled with slashes and
    // in one case, names it for every copy of the game of this user's session.
    std::wstring name(32768, L'\0');
    const DWORD length = GetFullPathNameW(wide(folder).c_str(), static_cast<DWORD>(name.size()), name.data(), nullptr);
    name.resize(length < name.size() ? length : 0);
    for (wchar_t& c : name) {
        c = c == L'\\' ? L'/' : static_cast<wchar_t>(towlower(c));
    }
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Local\\quendrath-folder-lock:" + name).c_str());
    if (mutex == nullptr) {
        return -1;
    }
    const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(patience < 0 ? 0 : patience));
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        return waited == WAIT_TIMEOUT ? folderLockBusy : -1;
    }
    return reinterpret_cast<intptr_t>(mutex);
}

void unlockFolder(long long lock)
{
    if (lock != -1 && lock != folderLockBusy) {
        const HANDLE mutex = reinterpret_cast<HANDLE>(static_cast<intptr_t>(lock));
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
}

bool replaceFileAtomically(const std::string& temporary, const std::string& target)
{
    const std::wstring from = wide(temporary);
    const std::wstring to = wide(target);
    // Another copy of the game replacing or reading the same file holds it for a moment; a
    // few short tries more see it through.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        if (attempt == 20 || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
            setErrnoFromWindows();
            return false;
        }
        Sleep(10);
    }
}

void removeFile(const std::string& path)
{
    DeleteFileW(wide(path).c_str());
}

#else

std::string playerFilePath(const std::string&, const std::string& usual)
{
    return usual;
}

std::string playerFolder(const std::string& usual)
{
    return usual;
}

int statPath(const std::string& path, struct stat& status)
{
    return stat(path.c_str(), &status);
}

int openForReading(const std::string& path)
{
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

int createTemporaryFile(const std::string& target, std::string& temporary, bool playerOnly)
{
    temporary = target + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0 || playerOnly) {
        return descriptor;
    }
    // mkstemp makes its file 0600; this one gets what open(..., 0666) would give.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(descriptor, 0666 & ~mask) != 0) {
        const int error = errno;
        close(descriptor);
        unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    return descriptor;
}

int setFileMode(int descriptor, unsigned mode)
{
    return fchmod(descriptor, static_cast<mode_t>(mode));
}

int syncFile(int descriptor)
{
    return fsync(descriptor);
}

long long lockFolder(const std::string& folder, int patience)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    // Tried again every two milliseconds: flock has no time limit of its own, and a signal
    // to cut a blocking wait short would reach the whole game.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience);
    for (;;) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return descriptor;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return descriptor;  // no locks on this file system: unlocked, as before
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            close(descriptor);
            return folderLockBusy;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void unlockFolder(long long lock)
{
    if (lock >= 0) {
        close(static_cast<int>(lock));  // and the lock with it
    }
}

bool replaceFileAtomically(const std::string& temporary, const std::string& target)
{
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        return false;
    }
    // The rename itself is kept by the folder: synced too, so a power cut after a save finds
    // the new file in place, not the old one or none.
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    return true;
}

void removeFile(const std::string& path)
{
    unlink(path.c_str());
}

#endif
