/*
 * Keeps the run's log file open and shares it with the warning code. openRunLog moves the last log
 * aside, opens a new one and registers it through setWarningLog; closeRunLog undoes this in
 * reverse.
 */
#include "core/run_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/player_files.h"
#include "core/warning.h"
#include "platform/file_edge.h"

namespace fs = std::filesystem;

namespace {

// Null while no log is open, which turns logFact and closeRunLog into no-ops.
std::FILE* logFile = nullptr;

}  // namespace

std::string runLogPath(const char* xdgStateHome, const char* home)
{
    return statePath("quendrath.log", xdgStateHome, home);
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
    // A second open must let go of the first file, or its handle would be lost; Windows would also
    // refuse to rename it while open.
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
        // A failed rename does not stop the run's log: the error is not looked at, and opening
        // with "wb" then empties the old file.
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
        // The warning code must drop the file before it is closed, or a later warning would write
        // to a closed stream.
        setWarningLog(nullptr, 0);
        std::fclose(logFile);
        logFile = nullptr;
    }
}
