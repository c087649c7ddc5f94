/*
 * Writes warnings to an output stream and to a log with a byte budget, flushing after each line.
 * warnOnce passes a line on to warn only when its set has not held it before. Neither stream is
 * closed here, so whoever sets one must keep it open until it is replaced.
 */
#include "core/warning.h"

#include <set>

namespace {

std::FILE* output = stderr;
std::FILE* logOutput = nullptr;
long logRoom = 0;

}  // namespace

void logLine(const std::string& line)
{
    if (logOutput == nullptr || logRoom <= 0) {
        return;
    }
    const long length = static_cast<long>(line.size()) + 1;
    logRoom -= length;
    // The line that overruns the budget is replaced by the notice. The budget is then negative, so
    // the test at the top ends later calls and the notice is not repeated.
    if (logRoom < 0) {
        std::fputs("quendrath: the log is full; later lines are left out\n", logOutput);
    } else {
        std::fprintf(logOutput, "%s\n", line.c_str());
    }
    std::fflush(logOutput);
}

void warn(const std::string& line)
{
    if (output != nullptr) {
        std::fprintf(output, "quendrath: warning: %s\n", line.c_str());
        std::fflush(output);
    }
    logLine("quendrath: warning: " + line);
}

namespace {

std::set<std::string>& warningsSaid()
{
    static std::set<std::string> said;
    return said;
}

}  // namespace

void warnOnce(const std::string& line)
{
    if (warningsSaid().insert(line).second) {
        warn(line);
    }
}

void forgetWarningsSaid()
{
    warningsSaid().clear();
}

void setWarningLog(std::FILE* chosen, long limit)
{
    logOutput = chosen;
    logRoom = limit;
}

void setWarningOutput(std::FILE* chosen)
{
    output = chosen;
}
