// Start-up to the first presented frame beside its floors: a window, a renderer and one present
// alone; and decoding every picture the game ships into a texture and opening the audio device,
// on the same window and renderer (what start-up cost before it put play's pictures off). Then
// the frames that make what start-up left: the slowest of the title's, and a first press on New
// game with nothing made ahead.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_setup.h"
#include "game_session.h"
#include "play/game.h"
#include "play/play_pictures.h"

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

// The cheapest start-up a program of this window can have on the same path: the video layer,
// the window, the renderer, one clear and one present.
void windowRendererPresent(benchmark::State& state)
{
    for (auto _ : state) {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_Window* window = SDL_CreateWindow("Quendrath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            state.SkipWithError("no renderer");
            return;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        state.PauseTiming();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        state.ResumeTiming();
    }
}

// The CPU time of this thread, as the report takes every frame's: on a busy machine a frame's
// wall time also holds its wait for a core.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void push(const SDL_Event& event)
{
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

// The pointer on New game, as a player's rests there before pressing.
void pointAtNewGame(const Game& game)
{
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = game.menu.newGameButton.normal.x + 5;
    motion.motion.y = game.menu.newGameButton.normal.y + 5;
    push(motion);
}

void pressLeft()
{
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    push(press);
}

// The frame of a first press on New game when nothing was made ahead (the pointer rested on the
// button from the first frame on): the sounds of play, the volume plate and every picture a
// playing frame may draw are made inside it, then the first playing frame runs. Off the clock:
// start-up and the frames before it.
void newGameAtTheFirstPress(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        std::string failure;
        if (!startGame(*game, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        pointAtNewGame(*game);
        runFrame(*game);
        pressLeft();
        state.ResumeTiming();
        runFrame(*game);
        state.PauseTiming();
        const bool entered = game->state.playing() && playPicturesForPlayMade(*game);
        endGame(*game);
        game.reset();
        if (!entered) {
            state.SkipWithError("the press did not enter play");
            return;
        }
        state.ResumeTiming();
    }
}

// The slowest of the title's frames 2 to 31 while nothing is pressed, in CPU time: those that
// make the panels and then play's pictures, one piece each. Its time, not the mean, is what the
// pacer's budget is about.
void slowestTitleFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto game = std::make_unique<Game>();
        std::string failure;
        if (!startGame(*game, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        runFrame(*game);
        double slowest = 0;
        for (int n = 0; n < 30; ++n) {
            const double begin = threadSeconds();
            runFrame(*game);
            slowest = std::max(slowest, threadSeconds() - begin);
        }
        const bool made = playPicturesMade(*game) && game->state.inTitle();
        endGame(*game);
        game.reset();
        if (!made) {
            state.SkipWithError("the title's frames did not make every piece");
            return;
        }
        state.SetIterationTime(slowest);
    }
}

void key(SDL_Keycode sym, SDL_Scancode code, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = code;
    push(event);
}

// The screens whose pictures a frame makes when it first shows them, if no frame made them
// ahead: the help and the settings panel opened in the title's second frame, the inventory
// opened and the game lost in the first frame after New game's card.
enum class FirstScreen { help, settings, inventory, gameOver };

void firstFrameOf(benchmark::State& state, FirstScreen screen)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        std::string failure;
        if (!startGame(*game, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        runFrame(*game);
        if (screen == FirstScreen::inventory || screen == FirstScreen::gameOver) {
            pointAtNewGame(*game);
            runFrame(*game);
            pressLeft();
            runFrame(*game);
            // New game's card closed with a key of no action.
            key(SDLK_z, SDL_SCANCODE_Z, true);
            runFrame(*game);
            key(SDLK_z, SDL_SCANCODE_Z, false);
        }
        switch (screen) {
        case FirstScreen::help:
            key(SDLK_F1, SDL_SCANCODE_F1, true);
            break;
        case FirstScreen::settings:
            key(SDLK_F2, SDL_SCANCODE_F2, true);
            break;
        case FirstScreen::inventory:
            key(SDLK_TAB, SDL_SCANCODE_TAB, true);
            break;
        case FirstScreen::gameOver:
            game->hero.hitPoints = 0;
            break;
        }
        state.ResumeTiming();
        runFrame(*game);
        state.PauseTiming();
        const GameState& shown = game->state;
        const bool showing = screen == FirstScreen::help       ? shown.helpOpen && game->help.loaded
                             : screen == FirstScreen::settings ? shown.settingsOpen && game->settingsPanel.loaded
                             : screen == FirstScreen::inventory ? shown.inventoryOpen
                                                                : shown.gameOver();
        endGame(*game);
        game.reset();
        if (!showing) {
            state.SkipWithError("the screen did not open");
            return;
        }
        state.ResumeTiming();
    }
}

// A menu frame once everything is made: what the title costs a frame.
void titleFrame(benchmark::State& state)
{
    auto game = std::make_unique<Game>();
    std::string failure;
    if (!startGame(*game, failure)) {
        state.SkipWithError(failure.c_str());
        return;
    }
    for (int n = 0; n < 30; ++n) {
        runFrame(*game);
    }
    for (auto _ : state) {
        runFrame(*game);
    }
    endGame(*game);
}

}  // namespace

BENCHMARK(windowRendererPresent)->Name("startup/window_present")->Unit(benchmark::kMillisecond);
BENCHMARK(startupToFirstFrame)->Name("startup/first_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(decodePicturesAndOpenAudio)->Name("startup/floor")->Unit(benchmark::kMillisecond);
BENCHMARK(newGameAtTheFirstPress)->Name("startup/new_game_frame")->Unit(benchmark::kMillisecond);
BENCHMARK(slowestTitleFrame)->Name("startup/slowest_title_frame")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(titleFrame)->Name("startup/title_frame")->Unit(benchmark::kMillisecond);
// Each run starts the game afresh (off the clock), so a few runs are enough.
BENCHMARK_CAPTURE(firstFrameOf, help, FirstScreen::help)->Name("startup/first_help_frame")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrameOf, settings, FirstScreen::settings)->Name("startup/first_settings_frame")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrameOf, inventory, FirstScreen::inventory)->Name("startup/first_inventory_frame")->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrameOf, gameOver, FirstScreen::gameOver)->Name("startup/first_game_over_frame")->Iterations(20)->Unit(benchmark::kMillisecond);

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
