#pragma once
#include <cstdio>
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
    std::string record;              // --record FILE: this run's replay goes there
    std::string replay;              // --replay FILE: play it instead of the player
    int replaySpeed = 1;             // --replay-speed 1|2|4|max (0)
    bool headless = false;           // --headless: no window, SDL's dummy drivers
    bool check = false;              // --check: print the replay's final state at its end
};

// The arguments after the program's name. A later --fullscreen or --windowed wins, and a
// later --lang. A value comes as the next argument or after "=" (--lang=en, --record=FILE).
// --record does not go with --replay; --replay-speed, --headless and --check only with it;
// --headless only with --check, as a run nobody sees is only there for what it prints.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage text --help prints and an error follows with; ends with a line break. Started by
// the installed launcher (`launched`), the game finds its content itself, and the text does not
// send the player to a data/ folder.
std::string usageText(bool launched = false);

// Writes the answer to --help or --version and closes the stream, as coreutils do: true only
// when every byte went out and the close succeeded; otherwise `failure` says why (a closed
// standard output, a full disk, a reader that went away).
bool writeAnswer(std::FILE* stream, const std::string& text, std::string& failure);
