/*
 * Finds the folder of the running executable, from GetModuleFileNameW on Windows and from the
 * /proc/self/exe link elsewhere. Entering it changes the working folder of the whole process, so
 * relative paths resolve differently afterwards.
 */
#include "platform/program_folder.h"

#include <filesystem>

#include "platform/file_edge.h"

#ifdef _WIN32
#include <windows.h>

namespace {

std::filesystem::path programPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A buffer too small is filled and its full size returned, so only a shorter length proves
        // the path whole; otherwise the buffer doubles, from 260 to 520 characters and on.
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::string programFolder()
{
    return textFromPath(programPath().parent_path());
}

bool enterProgramFolder()
{
    const std::filesystem::path folder = programPath().parent_path();
    std::error_code failed;
    if (folder.empty() || !std::filesystem::is_directory(folder / "data", failed)) {
        return false;
    }
    std::filesystem::current_path(folder, failed);
    return !failed;
}

#else

std::string programFolder()
{
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::string() : program.parent_path().string();
}

bool enterProgramFolder()
{
    return false;
}

#endif
