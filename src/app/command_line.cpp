#include "app/command_line.h"

#include <cerrno>
#include <cstring>

#include "core/text_encoding.h"

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    const auto fail = [&](const std::string& why) {
        line.action = CommandLine::Action::error;
        line.error = why;
        return line;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::version;
            return line;
        }
        if (argument == "--fullscreen") {
            line.fullscreen = true;
        } else if (argument == "--windowed") {
            line.fullscreen = false;
        } else if (argument == "--lang" || argument.rfind("--lang=", 0) == 0) {
            std::string code;
            if (argument != "--lang") {
                code = argument.substr(7);
            } else if (i + 1 < arguments.size()) {
                code = arguments[++i];
            } else {
                return fail("--lang needs a language: ru or en");
            }
            line.language = languageFromCode(code);
            if (!line.language) {
                return fail("unknown language for --lang: " + escapedForTerminal(code) + " (ru or en)");
            }
        } else {
            line.action = CommandLine::Action::error;
            // Echoed escaped: an argument's bytes could otherwise steer the player's terminal.
            line.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option: " : "unexpected argument: ") +
                         escapedForTerminal(argument);
            return line;
        }
    }
    return line;
}

std::string usageText(bool launched)
{
    const std::string where = launched ? "" : "Start it from the folder that holds data/. ";
    return "usage: quendrath [--fullscreen | --windowed] [--lang ru|en] [--help] [--version]\n"
           "  --fullscreen  start in full screen, for this run only\n"
           "  --windowed    start in a window, for this run only\n"
           "  --lang ru|en  play in Russian or English, for this run only\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           + where +
#ifdef _WIN32
           "Settings and saves are kept in %APPDATA%\\Quendrath\\; each run's log, the file to send\n"
           "with a report, is %APPDATA%\\Quendrath\\quendrath.log (the run before: quendrath-previous.log).\n";
#else
           "Settings are kept in\n"
           "$XDG_CONFIG_HOME/quendrath/settings.ini (~/.config/quendrath/settings.ini).\n"
           "Each run's log, the file to send with a report, is\n"
           "$XDG_STATE_HOME/quendrath/quendrath.log (~/.local/state/quendrath/quendrath.log;\n"
           "the run before: quendrath-previous.log).\n";
#endif
}

bool writeAnswer(std::FILE* stream, const std::string& text, std::string& failure)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    const bool flushed = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(stream) == 0;
    if (written && flushed && closed) {
        return true;
    }
    const int why = writeError != 0 ? writeError : errno;
    failure = std::string("write error: ") + (why != 0 ? std::strerror(why) : "the output was not written");
    return false;
}
