// Start-up to the first presented frame beside its floor: decoding every picture the game
// ships into a texture and opening the audio device, on the same window and renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_setup.h"
#include "game_session.h"

namespace {

std::vector<std::string> everyPicture()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("data/img")) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void startupToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto game = std::make_unique<Game>();
        std::string failure;
        if (!startGame(*game, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        runFrame(*game);
        state.PauseTiming();
        endGame(*game);
        game.reset();
        state.ResumeTiming();
    }
}

void decodePicturesAndOpenAudio(benchmark::State& state)
{
    const std::vector<std::string> pictures = everyPicture();
    for (auto _ : state) {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Quendrath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            state.SkipWithError("no renderer");
            return;
        }
        for (const std::string& path : pictures) {
            SDL_Surface* surface = IMG_Load(path.c_str());
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
            benchmark::DoNotOptimize(texture);
            SDL_FreeSurface(surface);
        }
        Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
        state.PauseTiming();
        Mix_CloseAudio();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}

}  // namespace

BENCHMARK(startupToFirstFrame)->Name("startup/first_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(decodePicturesAndOpenAudio)->Name("startup/floor")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    prepareBenchmarkProcess();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
