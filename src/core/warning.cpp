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

void warnOnce(const std::string& line)
{
    static std::set<std::string> said;
    if (said.insert(line).second) {
        warn(line);
    }
}

void setWarningOutput(std::FILE* chosen)
{
    output = chosen;
}
