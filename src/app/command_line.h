#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"

// What the command line asks for. Anything but `run` is answered before a window opens.
struct CommandLine {
    enum class Action { run, help, version, error };
    Action action = Action::run;
    std::optional<bool> fullscreen;  // --fullscreen / --windowed, for this run only
    std::optional<Language> language;  // --lang ru|en, for this run only
    std::string error;               // the one-line reason for Action::error
};

// The arguments after the program's name. A later --fullscreen or --windowed wins, and a
// later --lang. The language comes as the next argument or after "=" (--lang=en).
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text --help prints and an error follows with; ends with a line break.
std::string usageText();
