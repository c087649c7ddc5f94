/*
 * Turns the program's arguments into a CommandLine, builds the help text, and writes a text out
 * while telling whether it arrived. Parsing is one pass from left to right that stops at help,
 * version or the first error, followed by checks on options that depend on each other, which need
 * the whole line to have been read. Problems come back as an error action with a message, and
 * nothing is printed during parsing. The writing function stands apart from the parser: it takes
 * any text and closes the stream it is given.
 */
#include "app/command_line.h"

#include "app/replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/text_encoding.h"

namespace {

// "--name" or "--name=value".
bool optionNamed(const std::string& argument, const std::string& name)
{
    // The "=" must follow the name directly, so "--replay-speed=2" does not match "--replay".
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

// An option's value, after "=" or as the next argument; false when there is none.
bool valueOf(const std::vector<std::string>& arguments, size_t& i, const std::string& name, std::string& value)
{
    // The argument must already have matched the name: anything other than the bare name is cut as
    // "name=value". With "--lang=en" the cut starts at 7 and leaves "en"; "--lang=" gives an empty
    // value and still returns true, so callers judge emptiness themselves.
    const std::string& argument = arguments[i];
    if (argument != name) {
        value = argument.substr(name.size() + 1);
        return true;
    }
    if (i + 1 < arguments.size()) {
        // Moves the caller's index onto the value, so the parsing loop does not read it again as
        // an option. The next argument is taken whatever it looks like, even when it starts with
        // "--".
        value = arguments[++i];
        return true;
    }
    return false;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    // Returns a copy of the line, keeping whatever options were read before the error.
    const auto fail = [&](const std::string& why) {
        line.action = CommandLine::Action::error;
        line.error = why;
        return line;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            // Returns at once, so arguments after this one are not looked at, while an error
            // before it has already ended the parse.
            line.action = CommandLine::Action::help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::version;
            return line;
        }
        if (argument == "--fullscreen") {
            // The later of --fullscreen and --windowed wins, as both write the same field.
            line.fullscreen = true;
        } else if (argument == "--windowed") {
            line.fullscreen = false;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--check") {
            line.check = true;
        } else if (optionNamed(argument, "--record") || optionNamed(argument, "--replay") ||
                   optionNamed(argument, "--replay-speed")) {
            // Without "=", find gives npos and substr keeps the whole argument, so both spellings
            // yield the bare name.
            const std::string name = argument.substr(0, argument.find('='));
            std::string value;
            // An empty file name is refused because an empty record or replay means "not given" in
            // the checks after the loop. An empty speed passes here and is refused below as
            // unknown.
            if (!valueOf(arguments, i, name, value) || (value.empty() && name != "--replay-speed")) {
                return fail(name + (name == "--replay-speed" ? " needs a speed: 1, 2, 4 or max" : " needs a file"));
            }
            if (name == "--record") {
                line.record = value;
            } else if (name == "--replay") {
                line.replay = value;
            } else if (value == "1" || value == "2" || value == "4" || value == "max") {
                // "max" is stored as 0. The condition above lets only "1", "2" or "4" reach stoi,
                // so it cannot throw.
                line.replaySpeed = value == "max" ? 0 : std::stoi(value);
            } else {
                return fail("unknown speed for --replay-speed: " + value + " (1, 2, 4 or max)");
            }
        } else if (optionNamed(argument, "--lang")) {
            std::string code;
            if (!valueOf(arguments, i, "--lang", code)) {
                return fail("--lang needs a language: ru or en");
            }
            line.language = languageFromCode(code);
            if (!line.language) {
                return fail("unknown language for --lang: " + escapedForTerminal(code) + " (ru or en)");
            }
        } else if (argument == "--renderer" || argument.rfind("--renderer=", 0) == 0) {
            std::string name;
            if (!valueOf(arguments, i, "--renderer", name)) {
                return fail("--renderer needs a renderer: auto, gpu or software");
            }
            line.renderer = rendererChoiceFromName(name);
            if (!line.renderer) {
                return fail("unknown renderer for --renderer: " + name + " (auto, gpu or software)");
            }
        } else {
            // The size test keeps a lone "-" an unexpected argument, while "-x" is an unknown
            // option.
            line.action = CommandLine::Action::error;
            // Echoed escaped: an argument's bytes could otherwise steer the player's terminal.
            line.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option: " : "unexpected argument: ") +
                         escapedForTerminal(argument);
            return line;
        }
    }
    if (line.action != CommandLine::Action::run) {
        return line;
    }
    // Searches the arguments again because replaySpeed holds a value, not whether the option was
    // given.
    const bool speedGiven = std::find_if(arguments.begin(), arguments.end(), [](const std::string& argument) {
                                return optionNamed(argument, "--replay-speed");
                            }) != arguments.end();
    if (!line.record.empty() && !line.replay.empty()) {
        return fail("--record and --replay do not go together: a replay is played, not recorded again");
    }
    // When several of these options lack a replay, one is named, in the order speed, headless,
    // check: "--check --headless" complains about --headless.
    if (line.replay.empty() && (speedGiven || line.headless || line.check)) {
        return fail(std::string(speedGiven ? "--replay-speed" : (line.headless ? "--headless" : "--check")) +
                    " needs --replay FILE");
    }
    // A replay file is certain here, since the check above has refused --headless without one.
    if (line.headless && !line.check) {
        return fail("--headless needs --check: a replay nobody sees is played for the state it prints");
    }
    return line;
}

// The parameter is read only in the build for systems other than Windows, hence maybe_unused.
std::string usageText([[maybe_unused]] bool launched)
{
#ifdef _WIN32
    // quendrath.exe finds data\ beside itself.
    const std::string where;
#else
    const std::string where = launched ? "" : "Start it from the folder that holds data/. ";
#endif
#ifdef _WIN32
    const std::string replays = "%APPDATA%\\Quendrath\\replays";
#else
    const std::string replays = "$XDG_STATE_HOME/quendrath/replays (~/.local/state/quendrath/replays)";
#endif
    // The kept-replay count comes from replaysKept, so the help follows that constant.
    return "usage: quendrath [--fullscreen | --windowed] [--lang ru|en] [--renderer auto|gpu|software]\n"
           "                 [--verbose] [--record FILE] [--help] [--version]\n"
           "       quendrath --replay FILE [--replay-speed 1|2|4|max] [--check] [--headless]\n"
           "  --fullscreen    start in full screen, for this run only\n"
           "  --windowed      start in a window, for this run only\n"
           "  --lang ru|en    play in Russian or English, for this run only\n"
           "  --renderer auto|gpu|software\n"
           "                  draw with the GPU or on the CPU, for this run only (auto: the\n"
           "                  software renderer where OpenGL itself runs on the CPU)\n"
           "  --verbose       say on standard error which renderer was chosen, and why\n"
           "  --record FILE   record this run's replay into FILE\n"
           "  --replay FILE   play a replay; a key or a click offers to take over\n"
           "  --replay-speed  1, 2, 4 times as fast, or max\n"
           "  --check         print the replay's final state and its digest at its end, and exit\n"
           "  --headless      with --check: no window, as fast as it goes\n"
           "  --help          print this help and exit\n"
           "  --version       print the version and exit\n"
           + where +
#ifdef _WIN32
           "Settings and saves are kept in %APPDATA%\\Quendrath\\. Each run's log, the file to send\n"
           "with a report, is %APPDATA%\\Quendrath\\quendrath.log (the run before: quendrath-previous.log).\n"
#else
           "Settings are kept in\n"
           "$XDG_CONFIG_HOME/quendrath/settings.ini (~/.config/quendrath/settings.ini).\n"
           "Each run's log, the file to send with a report, is\n"
           "$XDG_STATE_HOME/quendrath/quendrath.log (~/.local/state/quendrath/quendrath.log;\n"
           "the run before: quendrath-previous.log).\n"
#endif
           "Every run is recorded too: the last " + std::to_string(replaysKept) + " replays, to send with the log, are in\n" +
           replays + ".\n";
}

// Closes the stream on success and failure alike, so the caller must not use it afterwards.
bool writeAnswer(std::FILE* stream, const std::string& text, std::string& failure)
{
    // Cleared so that an error left by an earlier call is not reported as this one's.
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // Buffered text may fail only when it is flushed, so a full count from fwrite proves nothing
    // yet.
    const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    // Saved before fclose, which may change errno.
    const int writeError = errno;
    const bool closed = std::fclose(stream) == 0;
    if (written && flushed && closed) {
        return true;
    }
    // The write or flush error comes first, then the one from closing. errno is consulted only
    // after a failure, as successful calls may leave it nonzero.
    const int why = writeError != 0 ? writeError : errno;
    failure = std::string("write error: ") + (why != 0 ? std::strerror(why) : "the output was not written");
    return false;
}
