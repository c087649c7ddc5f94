#pragma once
// The real program run from outside, as a shell starts it: its exit status and everything it
// wrote to standard output and standard error, in the order written.
#include <string>

struct CommandOutcome {
    int status = -1;  // -1 when the command did not exit by itself (a signal, or no shell)
    std::string output;
};

CommandOutcome runCommand(const std::string& command);

// A new empty folder of this run's own under the system's temporary folder, named from the
// prefix: two test runs on one machine never share it. Empty when none could be made.
std::string ownTemporaryFolder(const std::string& prefix);
