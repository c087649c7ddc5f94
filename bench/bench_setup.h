#pragma once
// What every benchmark program does before it measures anything.
#include <cstdlib>
#include <filesystem>

// The game reads data/ relative to where it runs: run from the source tree when started
// elsewhere. The dummy drivers and the software renderer are the ones the figures are for.
inline void prepareBenchmarkProcess()
{
    std::error_code ignored;
    if (!std::filesystem::is_directory("data", ignored)) {
        std::filesystem::current_path(QUENDRATH_SOURCE_DIR, ignored);
    }
    // BENCH_DISPLAY=1 keeps the display of the environment (an X server: Xvfb) instead of the
    // dummy driver, on the path the game takes without a GPU: the software renderer putting
    // the window's surface on screen itself.
    const char* display = std::getenv("BENCH_DISPLAY");
    if (display == nullptr || display[0] != '1') {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}
