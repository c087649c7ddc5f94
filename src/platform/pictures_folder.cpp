/*
 * Picks the screenshot folder from environment variables and, outside Windows, from the text of a
 * user-dirs.dirs file. That text makes a round trip through the caller, who gets the path from
 * userDirsPath, reads the file and hands the content to screenshotFolder. Outside Windows a
 * candidate counts only when it begins with a slash; any other falls through to the next. No
 * folder is created or looked for on the disk here.
 */
#include "platform/pictures_folder.h"

#include <cstdlib>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#endif

#ifndef _WIN32
namespace {

bool absolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

}  // namespace
#endif

std::string picturesDirOfUserDirs(const std::string& text, const std::string& home)
{
    std::istringstream lines(text);
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // The name has to start at the first non-blank character, so a line commented out with #
        // is passed over. 17 is the length of "XDG_PICTURES_DIR=".
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) {
            continue;
        }
        std::string value = line.substr(start + 17);
        // The size test keeps a lone quote mark, both first and last character, from counting as a
        // pair.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        // With the home /home/me, "$HOME/Pictures" becomes /home/me/Pictures.
        if (value.rfind("$HOME", 0) == 0) {
            value = home + value.substr(5);
        }
        found = value;  // a later line wins, as the shell that reads the file would have it
    }
    // Only the last value is tested: a relative one there gives an empty result even after an
    // absolute one.
    return found.empty() || found[0] != '/' ? std::string() : found;
}

std::string userDirsPath()
{
#ifdef _WIN32
    return {};
#else
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (absolute(config)) {
        return std::string(config) + "/user-dirs.dirs";
    }
    const char* home = std::getenv("HOME");
    return absolute(home) ? std::string(home) + "/.config/user-dirs.dirs" : std::string();
#endif
}

std::string screenshotFolder(const std::string& userDirs)
{
#ifdef _WIN32
    (void)userDirs;  // Windows names the pictures folder by the profile alone
    const wchar_t* profile = _wgetenv(L"USERPROFILE");
    if (profile == nullptr || profile[0] == L'\0') {
        return {};
    }
    const std::wstring folder = std::wstring(profile) + L"\\Pictures\\Quendrath";
    // The first call only measures. As the length is passed explicitly, no terminator is counted
    // and the string ends up exactly as long as the text.
    const int length = WideCharToMultiByte(CP_UTF8, 0, folder.data(), static_cast<int>(folder.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string text(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, folder.data(), static_cast<int>(folder.size()), text.data(), length, nullptr,
                        nullptr);
    return text;
#else
    const char* home = std::getenv("HOME");
    const std::string homeText = absolute(home) ? home : "";
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (absolute(pictures)) {
        return std::string(pictures) + "/Quendrath";
    }
    const std::string named = picturesDirOfUserDirs(userDirs, homeText);
    if (!named.empty()) {
        return named + "/Quendrath";
    }
    const char* data = std::getenv("XDG_DATA_HOME");
    if (absolute(data)) {
        return std::string(data) + "/quendrath/screenshots";
    }
    return homeText.empty() ? std::string() : homeText + "/.local/share/quendrath/screenshots";
#endif
}
