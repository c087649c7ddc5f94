#include "core/warning.h"

#include <set>

namespace {

std::FILE* output = stderr;

}  // namespace

void warn(const std::string& line)
{
    if (output != nullptr) {
        std::fprintf(output, "quendrath: warning: %s\n", line.c_str());
        std::fflush(output);
    }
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

void setWarningOutput(std::FILE* chosen)
{
    output = chosen;
}
