#include "app/command_line.h"

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (const std::string& argument : arguments) {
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
        } else {
            line.action = CommandLine::Action::error;
            line.error = (argument.size() > 1 && argument[0] == '-' ? "unknown option: " : "unexpected argument: ") +
                         argument;
            return line;
        }
    }
    return line;
}

std::string usageText()
{
    return "usage: quendrath [--fullscreen | --windowed] [--help] [--version]\n"
           "  --fullscreen  start in full screen, for this run only\n"
           "  --windowed    start in a window, for this run only\n"
           "  --help        print this help and exit\n"
           "  --version     print the version and exit\n"
           "Start it from the folder that holds data/. Settings are kept in\n"
           "$XDG_CONFIG_HOME/quendrath/settings.ini (~/.config/quendrath/settings.ini).\n";
}
