/*
 * Supplies the source folder and a few POSIX calls on Windows, on top of the C runtime and the
 * Win32 text conversion; elsewhere it compiles to nothing. The environment setters pass their text
 * through wide() first.
 */
#ifdef _WIN32
#include "support/windows_shims.h"

#include <direct.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

const char* quendrathSourceFolder()
{
    // Worked out on the first call and kept for the whole run, so the returned pointer stays valid
    // and later changes to the variable have no effect.
    static const std::string folder = [] {
        const char* named = std::getenv("QUENDRATH_SOURCE_DIR");
        if (named == nullptr || named[0] == '\0') {
            std::fputs("quendrath_tests: QUENDRATH_SOURCE_DIR names no source folder\n", stderr);
            std::exit(2);
        }
        return std::string(named);
    }();
    return folder.c_str();
}

namespace {

std::wstring wide(const char* text)
{
    // With -1 the length counts the closing zero: "ab" gives 3, cut back to 2 below. A failed
    // conversion gives 0, and the result is then an empty string.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), length);
    result.resize(result.size() - 1);
    return result;
}

}  // namespace

// The values are UTF-8, as every path in the game; _wputenv_s sets the process's own
// environment too, where SDL and the game's file edge read it.
int setenv(const char* name, const char* value, int overwrite)
{
    if (!overwrite && std::getenv(name) != nullptr) {
        return 0;
    }
    return _wputenv_s(wide(name).c_str(), wide(value).c_str()) == 0 ? 0 : -1;
}

int unsetenv(const char* name)
{
    // An empty value is how _wputenv_s removes a variable.
    return _wputenv_s(wide(name).c_str(), L"") == 0 ? 0 : -1;
}

std::tm* localtime_r(const std::time_t* time, std::tm* local)
{
    return localtime_s(local, time) == 0 ? local : nullptr;
}

char* mkdtemp(char* pattern)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 pick{std::random_device{}()};
    const size_t length = std::strlen(pattern);
    if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    // The array holds 36 characters and a closing zero, so 37 - 2 = 35 is the last index that may
    // be picked.
    std::uniform_int_distribution<int> letter(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = length - 6; i < length; ++i) {
            pattern[i] = letters[letter(pick)];
        }
        if (_mkdir(pattern) == 0) {
            return pattern;
        }
        // Only a name already taken is worth another try; other errors go back to the caller in
        // errno.
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}
#endif
