// Where the game cannot run at all it says why in one line and exits non-zero, instead of
// spinning with no window or a black one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command)
{
    Outcome outcome;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        outcome.output += buffer.data();
    }
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

}  // namespace

TEST(StartupFailure, WithoutDataFolderSaysSoAndExitsNonZero)
{
    const auto empty = std::filesystem::temp_directory_path() / "quendrath-no-data";
    std::filesystem::create_directories(empty);
    const Outcome outcome =
        run("cd '" + empty.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 10 '" +
            QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("no data/ folder"), std::string::npos) << outcome.output;
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    std::filesystem::remove_all(empty);
}

TEST(StartupFailure, WithoutVideoSaysSoAndExitsNonZero)
{
    const Outcome outcome = run(std::string("cd '") + QUENDRATH_SOURCE_DIR +
                                "' && SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy timeout 10 '" +
                                QUENDRATH_EXECUTABLE + "'");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("cannot start the video layer"), std::string::npos) << outcome.output;
}
