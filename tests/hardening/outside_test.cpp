// The real program seen from outside: what it does without a display and on a hang-up.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace {

int linesStartingWith(const std::string& text, const std::string& start)
{
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    }
    return count;
}

// Whether the process has a handler of its own for the signal (its SigCgt mask in /proc).
bool catches(pid_t pid, int signal)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (signal - 1) & 1) != 0;
        }
    }
    return false;
}

}  // namespace

TEST(FromOutside, WithoutADisplayTheGameSaysSoInOneLineAndExitsWithOne)
{
    // No display and no driver asked for: SDL would fall back to a driver that shows nothing.
    const std::string config = ownTemporaryFolder("quendrath-no-display");
    ASSERT_FALSE(config.empty());
    const CommandOutcome outcome =
        runCommand(std::string("cd '") + QUENDRATH_SOURCE_DIR +
                   "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME='" + config +
                   "' SDL_AUDIODRIVER=dummy timeout 20 '" + QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_EQ(linesStartingWith(outcome.output, "quendrath: "), 1) << outcome.output;
    EXPECT_NE(outcome.output.find("quendrath: no display"), std::string::npos) << outcome.output;
    std::filesystem::remove_all(config);
}

TEST(FromOutside, AHangUpEndsTheGameAsAWindowCloseDoes)
{
    const std::string config = ownTemporaryFolder("quendrath-hang-up");
    ASSERT_FALSE(config.empty());
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        if (chdir(QUENDRATH_SOURCE_DIR) != 0) {
            _exit(99);
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        // The game leaves the audio device, its music and its click to the end of the process
        // on purpose (closing the device costs a tenth of a second), so in a sanitized build
        // the leak check at exit would report them and turn a clean exit into a failure.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(QUENDRATH_EXECUTABLE, QUENDRATH_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(98);
    }
    // Sent once the game has its handler, however slowly it starts; a game that never takes
    // one gets the signal after 60 s all the same.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!catches(game, SIGHUP) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(game, SIGHUP);
    int status = 0;
    pid_t ended = 0;
    for (int n = 0; n < 6000 && ended == 0; ++n) {
        ended = waitpid(game, &status, WNOHANG);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        FAIL() << "the game still ran 60 s after the hang-up";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    std::filesystem::remove_all(config);
}
