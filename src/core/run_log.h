#pragma once
#include <string>

// The log of a run: a file a player can send with a report, holding the start-up facts and
// every warning of the run, as standard error says them. Kept small: this run's and the one
// before it (quendrath.log and quendrath-previous.log), each cut off at logLimitBytes.
//   Windows  %APPDATA%\Quendrath\quendrath.log
//   Linux    $XDG_STATE_HOME/quendrath/quendrath.log (~/.local/state/quendrath/quendrath.log)
//   the page none: the browser's console has the warnings, as ever
constexpr long logLimitBytes = 256 * 1024;

// Where this run's log goes; empty where there is none (the page, or no absolute folder).
std::string runLogPath(const char* xdgStateHome, const char* home);
std::string runLogPath();
// The log kept of the run before, beside it.
std::string previousRunLogPath(const std::string& path);

// Keeps the last run's log as the previous one and starts this run's, into which every
// warning then goes as well. False, with the reason, when it cannot be written; the game goes
// on without it.
bool openRunLog(const std::string& path, std::string& failure);
// A start-up fact (the version, the drivers, the folders): into the log only.
void logFact(const std::string& line);
void closeRunLog();
