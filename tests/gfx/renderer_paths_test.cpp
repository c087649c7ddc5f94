// The two paths to the screen draw the same frames. Run where a display offers both (under an
// X server, with QUENDRATH_TEST_VIDEODRIVER=x11; tests/e2e/pictures_on_opengl.sh): the same
// script of frames on the software path and on the GPU path, each picture read back and laid
// beside the other's. Where everything drawn is opaque (tiles, the hero, the elves, the panels,
// the buttons: pixels of alpha 0 or 255) the two are identical; blending (the letters' edges,
// the warp's shimmer, the menu's sky, the hover glows) may differ by blendTolerance in a
// channel, which is how OpenGL's fixed-point blend rounds against SDL's own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/renderer_probe.h"
#include "support/game_fixture.h"

namespace {

// Measured on Mesa's llvmpipe against SDL's software renderer: the largest difference in any
// channel of any blended pixel of these frames (2 there, in the menu's sky and the letters).
constexpr int blendTolerance = 2;

struct Shot {
    std::string what;
    std::vector<SDL_Color> pixels;
    std::vector<SDL_Rect> blended;  // where blended pictures were drawn in this frame
};

int channelDifference(const SDL_Color& a, const SDL_Color& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool inside(const std::vector<SDL_Rect>& areas, int x, int y)
{
    const SDL_Point point{x, y};
    return std::any_of(areas.begin(), areas.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&point, &r); });
}

}  // namespace

class RendererPaths : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        const char* driver = std::getenv("QUENDRATH_TEST_VIDEODRIVER");
        if (driver == nullptr) {
            GTEST_SKIP() << "needs a display with both paths (QUENDRATH_TEST_VIDEODRIVER=x11)";
        }
        setenv("SDL_VIDEODRIVER", driver, 1);
    }

    Shot shot(const std::string& what, std::vector<SDL_Rect> blended)
    {
        return Shot{what, pixels({0, 0, 800, 600}), std::move(blended)};
    }

    // Label sprites and warp cells: the pictures of this frame with partial alpha.
    std::vector<SDL_Rect> blendedInPlay()
    {
        std::vector<SDL_Rect> areas;
        for (const TextLabel* label : {&game->hud.hpLabel, &game->hud.mapLabel, &game->warpPrompt, &game->warpPromptEdge}) {
            const Sprite& s = label->sprite;
            areas.push_back({s.x - 1, s.y - 1, s.w + 2, s.h + 2});
        }
        const TileMap& map = game->world.map;
        for (int row = 0; row < 17; ++row) {
            for (int column = 0; column < 25; ++column) {
                if (map.logicAt(row, column) >= logicFirstWarp) {
                    areas.push_back({column * 32, row * 32, 32, 32});
                }
            }
        }
        return areas;
    }

    // One script of frames: the menu, the menu with New game lit, the intro card, play, the
    // inventory, the pause menu; a picture of each.
    std::vector<Shot> playScript(RendererChoice path)
    {
        game->settingsFile.rendererForThisRun = path;
        startGame();
        std::vector<Shot> shots;
        if (HasFatalFailure()) {
            return shots;
        }
        moveMouse(20, 590);
        frame(3);
        const SDL_Rect everywhere{0, 0, 800, 600};
        shots.push_back(shot("the menu", {everywhere}));
        const Button& button = game->menu.newGameButton;
        moveMouse(button.normal.x + 5, button.normal.y + 5);
        frame();
        shots.push_back(shot("the menu with New game lit", {everywhere}));
        pressMouse();
        frame();
        releaseMouse();
        frame();
        // New game's intro card over the dimmed field: the veil and the card's letters are
        // blended, the HUD beneath is not.
        std::vector<SDL_Rect> underCard = blendedInPlay();
        underCard.push_back({0, 0, 800, 544});
        shots.push_back(shot("the intro card", underCard));
        closeIntroCard();
        moveMouse(100, 500);
        frame(4);
        shots.push_back(shot("play", blendedInPlay()));
        keyDown(SDLK_TAB);
        frame();
        keyUp(SDLK_TAB);
        frame();
        // The frozen world lies dimmed under the inventory and the pause menu: a veil over the
        // whole field above the HUD, blended on both paths.
        std::vector<SDL_Rect> frozen = blendedInPlay();
        frozen.push_back({0, 0, 800, 544});
        shots.push_back(shot("the inventory", frozen));
        keyDown(SDLK_TAB);
        frame();
        keyUp(SDLK_TAB);
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        frame();
        std::vector<SDL_Rect> paused = frozen;
        for (const Button* b : {&game->menu.newGameButton, &game->menu.loadButton, &game->menu.exitButton}) {
            paused.push_back({b->normal.x - 4, 0, b->normal.w + 8, 600});  // the pause menu's lit button
        }
        shots.push_back(shot("the pause menu", paused));
        pathName = rendererName(gRenderer);
        endGame();
        game = std::make_unique<Game>();
        return shots;
    }

    std::string pathName;
};

// The probe of auto, asked here even where the machine has no GPU device to tell it sooner:
// Xvfb's OpenGL is Mesa's llvmpipe, a rasteriser on the CPU.
TEST_F(RendererPaths, OpenGlUnderXvfbIsTakenForTheCpuRasteriserItIs)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string failure;
    const std::string name = openGlRendererOfMachine(failure);
    SDL_Quit();
    EXPECT_NE(name.find("llvmpipe"), std::string::npos) << name << failure;
    EXPECT_TRUE(drawsOnCpu(name)) << name;
}

TEST_F(RendererPaths, OpaquePicturesAreIdenticalAndBlendedOnesWithinTheTolerance)
{
    const std::vector<Shot> software = playScript(RendererChoice::software);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pathName, "software");
    const std::vector<Shot> gpu = playScript(RendererChoice::gpu);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(pathName, "opengl");
    ASSERT_EQ(software.size(), gpu.size());
    for (size_t n = 0; n < software.size(); ++n) {
        const Shot& a = software[n];
        const Shot& b = gpu[n];
        int largest = 0, differing = 0, blendedDiffering = 0;
        std::string firstOpaque;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const size_t i = static_cast<size_t>(y * 800 + x);
                const int difference = channelDifference(a.pixels[i], b.pixels[i]);
                if (difference == 0) {
                    continue;
                }
                ++differing;
                largest = std::max(largest, difference);
                if (inside(a.blended, x, y)) {
                    ++blendedDiffering;
                } else if (firstOpaque.empty()) {
                    std::ostringstream where;
                    where << "(" << x << ", " << y << ") differs by " << difference;
                    firstOpaque = where.str();
                }
            }
        }
        std::printf("%s: %d pixels differ, all in blended pictures: %s, by at most %d in a channel\n", a.what.c_str(),
                    differing, differing == blendedDiffering ? "yes" : "no", largest);
        EXPECT_EQ(firstOpaque, "") << a.what << ": an opaque pixel differs between the paths";
        EXPECT_LE(largest, blendTolerance) << a.what;
    }
}
