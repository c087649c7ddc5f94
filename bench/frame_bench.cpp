// One playing frame of the real game beside two floors: a frame that makes the same texture
// copies, the same two HUD label updates and the same present, but runs no game logic; and a
// clear and a present alone. And the label updates on their own.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_setup.h"
#include "game_session.h"
#include "gfx/renderer.h"
#include "ui/hud.h"

// Every texture copy of the game goes through SDL_RenderCopy; the link wraps it (see
// CMakeLists.txt) so that one real frame's copies can be written down and replayed.
extern "C" int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);

namespace {

struct Copy {
    SDL_Texture* texture;
    SDL_Rect destination;
    bool hasDestination;
    SDL_Rect source;  // the map picture is copied in parts
    bool hasSource;
    SDL_BlendMode blendMode;
};

bool recording = false;
std::vector<Copy> recorded;
int untexturedCopies = 0;

}  // namespace

extern "C" int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                                     const SDL_Rect* destination)
{
    if (recording) {
        if (texture == nullptr) {
            ++untexturedCopies;  // a copy without a texture draws nothing
        } else {
            SDL_BlendMode mode = SDL_BLENDMODE_NONE;
            SDL_GetTextureBlendMode(texture, &mode);
            recorded.push_back({texture, destination != nullptr ? *destination : SDL_Rect{}, destination != nullptr,
                                source != nullptr ? *source : SDL_Rect{}, source != nullptr, mode});
        }
    }
    return __real_SDL_RenderCopy(renderer, texture, source, destination);
}

namespace {

// What the floor frame draws: the copies of one real playing frame, with the two HUD labels
// standing for the textures that frame rendered (theirs are gone by the next frame).
struct FloorFrame {
    std::vector<Copy> copies;
    size_t hpLabelCopy = SIZE_MAX;
    size_t mapLabelCopy = SIZE_MAX;
    TextLabel hpLabel;
    TextLabel mapLabel;
    std::string hpText;
    std::string mapText;
};

FloorFrame* floorFrame()
{
    static std::unique_ptr<FloorFrame> floor;
    if (floor) {
        return floor.get();
    }
    Game* game = playingGame();
    if (game == nullptr) {
        return nullptr;
    }
    recorded.clear();
    untexturedCopies = 0;
    recording = true;
    runFrame(*game);
    recording = false;
    floor = std::make_unique<FloorFrame>();
    floor->copies = recorded;
    for (size_t i = 0; i < floor->copies.size(); ++i) {
        if (floor->copies[i].texture == game->hud.hpLabel.sprite.texture) {
            floor->hpLabelCopy = i;
        } else if (floor->copies[i].texture == game->hud.mapLabel.sprite.texture) {
            floor->mapLabelCopy = i;
        }
    }
    floor->hpText = hpText(game->hero.hitPoints);
    floor->mapText = mapLabelText(game->world.code.text());
    std::fprintf(stderr, "floor frame: %zu texture copies (%d more without a texture)\n", floor->copies.size(),
                 untexturedCopies);
    return floor.get();
}

void runFloorFrame(FloorFrame& floor)
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
    SDL_RenderClear(gRenderer);
    for (size_t i = 0; i < floor.copies.size(); ++i) {
        const Copy& copy = floor.copies[i];
        if (i == floor.hpLabelCopy || i == floor.mapLabelCopy) {
            TextLabel& label = i == floor.hpLabelCopy ? floor.hpLabel : floor.mapLabel;
            label.setText(i == floor.hpLabelCopy ? floor.hpText : floor.mapText);
            __real_SDL_RenderCopy(gRenderer, label.sprite.texture, nullptr, &copy.destination);
        } else {
            SDL_SetTextureBlendMode(copy.texture, copy.blendMode);
            __real_SDL_RenderCopy(gRenderer, copy.texture, copy.hasSource ? &copy.source : nullptr,
                                  copy.hasDestination ? &copy.destination : nullptr);
        }
    }
    SDL_RenderPresent(gRenderer);
}

void playingFrame(benchmark::State& state)
{
    Game* game = playingGame();
    if (game == nullptr || floorFrame() == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        runFrame(*game);
    }
    if (!game->state.playing() || game->state.gameOver() || game->hero.hitPoints != 10) {
        state.SkipWithError("the world did not stand still: the frames measured differ");
    }
}

void floorFrameBench(benchmark::State& state)
{
    FloorFrame* floor = floorFrame();
    if (floor == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        runFloorFrame(*floor);
    }
    state.counters["copies"] = static_cast<double>(floor->copies.size());
}

// The cheapest frame there is on the same window and renderer: the events drained, one clear,
// one present. Every frame of the game pays at least this.
void clearAndPresent(benchmark::State& state)
{
    if (playingGame() == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
        SDL_RenderClear(gRenderer);
        SDL_RenderPresent(gRenderer);
    }
}

// The two updates the HUD makes every playing frame, with the texts it makes them with: after
// the first, each keeps its texture, as in a frame where the texts do not change.
void hudLabelUpdates(benchmark::State& state)
{
    Game* game = playingGame();
    if (game == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    const std::string hp = hpText(game->hero.hitPoints);
    const std::string map = mapLabelText(game->world.code.text());
    TextLabel hpLabel;
    TextLabel mapLabel;
    for (auto _ : state) {
        hpLabel.setText(hp);
        mapLabel.setText(map);
    }
}

// The part of one label update that opening and closing the font costs.
void fontOpenAndClose(benchmark::State& state)
{
    if (playingGame() == nullptr) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        TTF_Font* font = TTF_OpenFont(gameFontPath, gameFontSize);
        benchmark::DoNotOptimize(font);
        TTF_CloseFont(font);
    }
}

}  // namespace

BENCHMARK(playingFrame)->Name("frame/playing");
BENCHMARK(floorFrameBench)->Name("frame/floor");
BENCHMARK(clearAndPresent)->Name("frame/clear_present");
BENCHMARK(hudLabelUpdates)->Name("hud/label_updates");
BENCHMARK(fontOpenAndClose)->Name("hud/font_open_close");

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
