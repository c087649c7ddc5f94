// The command line seen from outside: the real program's exit status and what it prints.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path)
{
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        std::array<char, 512> buffer{};
        size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
            text.append(buffer.data(), got);
        }
        std::fclose(f);
    }
    return text;
}

// A folder of this run's own: two test runs on one machine must not read each other's output.
const std::string& scratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = testing::TempDir() + "quendrath-command-line-XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return made != nullptr ? std::string(made) : std::string();
    }();
    return folder;
}

// Runs in a folder without data/: an option the program answers itself never gets that far,
// and one that starts the game stops at once with status 1. The time limit only catches a
// hang; a loaded machine running the sanitized program needs far less.
Outcome run(const std::string& arguments)
{
    const std::string& folder = scratchFolder();
    const std::string out = folder + "/out", err = folder + "/err";
    const std::string command = "cd '" + folder + "' && XDG_CONFIG_HOME='" + folder +
                                "/config' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 '" +
                                QUENDRATH_EXECUTABLE + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    Outcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = slurp(out);
    outcome.err = slurp(err);
    return outcome;
}

struct Case {
    const char* arguments;
    int status;
    std::string outStart;  // what standard output begins with
    std::string errStart;  // what standard error begins with
};

TEST(CommandLine, ExitStatusAndOutputOfEveryOption)
{
    ASSERT_FALSE(scratchFolder().empty());
    const std::string usage = usageText();
    const std::vector<Case> cases = {
        {"--help", 0, "usage: quendrath", ""},
        {"-h", 0, "usage: quendrath", ""},
        {"--version", 0, "quendrath 1.0.0\n", ""},
        {"--windowed --help", 0, "usage: quendrath", ""},
        {"--bogus", 2, "", "quendrath: unknown option: --bogus\nusage: quendrath"},
        {"--fullscreen --bogus --help", 2, "", "quendrath: unknown option: --bogus\nusage: quendrath"},
        {"map01", 2, "", "quendrath: unexpected argument: map01\nusage: quendrath"},
        {"--fullscreen", 1, "", "quendrath: no data/ folder"},
        {"--windowed", 1, "", "quendrath: no data/ folder"},
        {"--lang en", 1, "", "quendrath: no data/ folder"},
        {"--lang=ru", 1, "", "quendrath: no data/ folder"},
        {"--lang", 2, "", "quendrath: --lang needs a language: ru or en\nusage: quendrath"},
        {"--lang de", 2, "", "quendrath: unknown language for --lang: de (ru or en)\nusage: quendrath"},
        {"--lang EN", 2, "", "quendrath: unknown language for --lang: EN (ru or en)\nusage: quendrath"},
        {"--lang= --help", 2, "", "quendrath: unknown language for --lang:  (ru or en)\nusage: quendrath"},
        {"--lang --windowed", 2, "", "quendrath: unknown language for --lang: --windowed (ru or en)\nusage"},
        {"--renderer software --verbose", 1, "", "quendrath: no data/ folder"},
        {"--renderer=gpu", 1, "", "quendrath: no data/ folder"},
        {"--renderer", 2, "", "quendrath: --renderer needs a renderer: auto, gpu or software\nusage: quendrath"},
        {"--renderer opengl", 2, "", "quendrath: unknown renderer for --renderer: opengl (auto, gpu or software)\nusage"},
        {"", 1, "", "quendrath: no data/ folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out.rfind(c.outStart, 0), 0u) << outcome.out;
        EXPECT_EQ(outcome.err.rfind(c.errStart, 0), 0u) << outcome.err;
        if (c.outStart.empty()) {
            EXPECT_EQ(outcome.out, "");
        }
        if (c.errStart.empty()) {
            EXPECT_EQ(outcome.err, "");
        }
        if (c.status == 2) {
            // One line of error, then the usage.
            EXPECT_EQ(outcome.err.substr(outcome.err.find('\n') + 1), usage);
        }
        if (std::string(c.arguments) == "--help") {
            EXPECT_EQ(outcome.out, usage);
        }
    }
}

TEST(CommandLine, TheLaterOfFullscreenAndWindowedWins)
{
    EXPECT_EQ(parseCommandLine({}).fullscreen, std::nullopt);
    EXPECT_EQ(parseCommandLine({"--fullscreen"}).fullscreen, true);
    EXPECT_EQ(parseCommandLine({"--windowed"}).fullscreen, false);
    EXPECT_EQ(parseCommandLine({"--windowed", "--fullscreen"}).fullscreen, true);
    EXPECT_EQ(parseCommandLine({"--fullscreen", "--windowed"}).fullscreen, false);
}

TEST(CommandLine, LangTakesTheNextArgumentOrWhatFollowsTheEqualsSignAndTheLaterWins)
{
    const std::pair<std::vector<std::string>, std::optional<Language>> cases[] = {
        {{}, std::nullopt},
        {{"--lang", "en"}, Language::english},
        {{"--lang=en"}, Language::english},
        {{"--lang", "ru"}, Language::russian},
        {{"--lang", "en", "--lang=ru"}, Language::russian},
        {{"--lang", "en", "--fullscreen"}, Language::english},
    };
    for (const auto& [arguments, language] : cases) {
        const CommandLine line = parseCommandLine(arguments);
        EXPECT_EQ(line.action, CommandLine::Action::run);
        EXPECT_EQ(line.language, language);
    }
    // The value is used up: "en" is not taken for a stray argument.
    EXPECT_TRUE(parseCommandLine({"--lang", "en", "--fullscreen"}).fullscreen.value_or(false));
}

TEST(CommandLine, RendererTakesItsValueAsLangDoesAndVerboseIsAFlag)
{
    const std::pair<std::vector<std::string>, std::optional<RendererChoice>> cases[] = {
        {{}, std::nullopt},
        {{"--renderer", "software"}, RendererChoice::software},
        {{"--renderer=gpu"}, RendererChoice::gpu},
        {{"--renderer", "gpu", "--renderer=auto"}, RendererChoice::automatic},
        {{"--renderer", "software", "--verbose"}, RendererChoice::software},
    };
    for (const auto& [arguments, renderer] : cases) {
        const CommandLine line = parseCommandLine(arguments);
        EXPECT_EQ(line.action, CommandLine::Action::run);
        EXPECT_EQ(line.renderer, renderer);
    }
    EXPECT_FALSE(parseCommandLine({"--renderer", "software"}).verbose);
    EXPECT_TRUE(parseCommandLine({"--renderer", "software", "--verbose"}).verbose);
}

}  // namespace

TEST(CommandLine, AnAnswerThatCannotBeWrittenFailsWithAMessage)
{
    ASSERT_FALSE(scratchFolder().empty());
    struct Where {
        const char* name;
        const char* redirect;  // where standard output goes, in bash
    };
    const std::vector<Where> cases = {
        {"standard output closed", ">&-"},
        {"a full disk", ">/dev/full"},
        // The reader has gone before the answer comes.
        {"a broken pipe", "| true"},
    };
    const std::string err = scratchFolder() + "/err";
    for (const char* option : {"--help", "--version"}) {
        for (const Where& c : cases) {
            SCOPED_TRACE(std::string(option) + ", " + c.name);
            const std::string command = "bash -c '(sleep 0.2; exec \"" + std::string(QUENDRATH_EXECUTABLE) + "\" " +
                                        option + " 2>\"" + err + "\") " + c.redirect + "; echo status=${PIPESTATUS[0]}'";
            std::FILE* shell = popen(command.c_str(), "r");
            ASSERT_NE(shell, nullptr);
            std::array<char, 256> line{};
            std::string said;
            while (std::fgets(line.data(), line.size(), shell) != nullptr) {
                said += line.data();
            }
            pclose(shell);
            EXPECT_NE(said, "status=0\n") << "reported success";
            EXPECT_EQ(said.rfind("status=", 0), 0u) << said;
            EXPECT_EQ(slurp(err).rfind("quendrath: write error: ", 0), 0u) << slurp(err);
        }
    }
    // Where the text goes out whole, the answer is a success.
    const std::string ok = "bash -c '\"" + std::string(QUENDRATH_EXECUTABLE) + "\" --version >/dev/null; echo $?'";
    std::FILE* shell = popen(ok.c_str(), "r");
    std::array<char, 32> line{};
    ASSERT_NE(std::fgets(line.data(), line.size(), shell), nullptr);
    pclose(shell);
    EXPECT_STREQ(line.data(), "0\n");
}

TEST(CommandLine, TheLaunchersHelpSendsNobodyToADataFolder)
{
    EXPECT_NE(usageText(false).find("data/"), std::string::npos);
    EXPECT_EQ(usageText(true).find("data/"), std::string::npos);
    EXPECT_NE(usageText(true).find("settings.ini"), std::string::npos);
}

// An argument is echoed escaped: its control bytes and bytes that are no UTF-8 cannot reach
// the terminal as a sequence it acts on, and its letters stay readable.
TEST(CommandLine, ABadArgumentIsEchoedWithItsControlBytesEscaped)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--\x1b]0;owned\x07"}, "unknown option: --\\x1b]0;owned\\x07"},
        {{"\x1b[2J"}, "unexpected argument: \\x1b[2J"},
        {{"--lang", "\x1b[31mru"}, "unknown language for --lang: \\x1b[31mru (ru or en)"},
        {{"--lang=\xc2\x9b" "1m"}, "unknown language for --lang: \\xc2\\x9b1m (ru or en)"},  // a C1 control
        {{"\xff\xfe"}, "unexpected argument: \\xff\\xfe"},
        {{"a\\b"}, "unexpected argument: a\\x5cb"},
        {{"\xd0\xba\xd0\xb0\xd1\x80\xd1\x82\xd0\xb0"}, "unexpected argument: \xd0\xba\xd0\xb0\xd1\x80\xd1\x82\xd0\xb0"},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::error);
        EXPECT_EQ(line.error, c.error);
    }
}
