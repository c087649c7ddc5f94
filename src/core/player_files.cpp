/*
 * Works out paths and unused names for the player's files and opens them for writing. The
 * one-argument statePath only reads the environment and passes it on, so the choice of folder
 * depends on parameters alone.
 */
#include "core/player_files.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/local_time.h"
#include "platform/file_edge.h"

std::string statePath(const std::string& name, const char* xdgStateHome, const char* home)
{
#ifdef __EMSCRIPTEN__
    (void)name;
    (void)xdgStateHome;
    (void)home;
    return {};
#else
    // A relative folder would land wherever the game was started from: the variables are
    // taken only when absolute, as the XDG rules say.
    const auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
    std::string usual;
    if (absolute(xdgStateHome)) {
        usual = std::string(xdgStateHome) + "/quendrath/" + name;
    } else if (absolute(home)) {
        usual = std::string(home) + "/.local/state/quendrath/" + name;
    }
    // `usual` is still empty here when neither variable is absolute.
    return playerFilePath(name, usual);
#endif
}

std::string statePath(const std::string& name)
{
    return statePath(name, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string freeStampedName(const std::string& folder, const std::string& prefix, const std::string& suffix)
{
    const std::tm when = localTime(std::time(nullptr));
    // The stamp takes 19 characters and a terminator, so it fits.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &when);
    std::error_code ignored;
    // The time is read once, so only the number changes between turns. When exists reports an
    // error it returns false, which accepts the name and ends the loop.
    for (int n = 1;; ++n) {
        const std::string name = prefix + stamp + (n > 1 ? "_" + std::to_string(n) : "") + suffix;
        if (folder.empty() || !std::filesystem::exists(pathFromText(folder) / pathFromText(name), ignored)) {
            return name;
        }
    }
}

std::FILE* openForWriting(const std::string& path)
{
#ifdef _WIN32
    // The narrow fopen would read the path in the system's code page, so the UTF-8 text is turned
    // into a wide path first.
    return _wfopen(pathFromText(path).c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}
