#include "core/run_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/warning.h"
#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

std::FILE* logFile = nullptr;

std::FILE* openForWriting(const std::string& path)
{
#ifdef _WIN32
    return _wfopen(pathFromText(path).c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

}  // namespace

std::string runLogPath(const char* xdgStateHome, const char* home)
{
#ifdef __EMSCRIPTEN__
    (void)xdgStateHome;
    (void)home;
    return {};
#else
    const auto absolute = [](const char* folder) { return folder != nullptr && folder[0] == '/'; };
    std::string usual;
    if (absolute(xdgStateHome)) {
        usual = std::string(xdgStateHome) + "/quendrath/quendrath.log";
    } else if (absolute(home)) {
        usual = std::string(home) + "/.local/state/quendrath/quendrath.log";
    }
    return playerFilePath("quendrath.log", usual);
#endif
}

std::string runLogPath()
{
    return runLogPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string previousRunLogPath(const std::string& path)
{
    const fs::path log = pathFromText(path);
    return textFromPath(log.parent_path() / (log.stem().u8string() + u8"-previous" + log.extension().u8string()));
}

bool openRunLog(const std::string& path, std::string& failure)
{
    closeRunLog();
    if (path.empty()) {
        failure = "no folder for the log";
        return false;
    }
    std::error_code error;
    fs::create_directories(pathFromText(path).parent_path(), error);
    if (error) {
        failure = "cannot make the folder of " + path + ": " + error.message();
        return false;
    }
    // The run before is kept; the one before that goes.
    if (fs::exists(pathFromText(path), error)) {
        fs::rename(pathFromText(path), pathFromText(previousRunLogPath(path)), error);
    }
    logFile = openForWriting(path);
    if (logFile == nullptr) {
        failure = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    setWarningLog(logFile, logLimitBytes);
    return true;
}

void logFact(const std::string& line)
{
    if (logFile != nullptr) {
        logLine("quendrath: " + line);
    }
}

void closeRunLog()
{
    if (logFile != nullptr) {
        setWarningLog(nullptr, 0);
        std::fclose(logFile);
        logFile = nullptr;
    }
}
