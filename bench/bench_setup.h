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
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}
