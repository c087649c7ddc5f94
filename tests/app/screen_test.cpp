// The picture shown at every window size: where it goes, how pointer positions come back to
// game pixels, and real frames in windows of other sizes.
#include <gtest/gtest.h>

#include <vector>

#include "app/events.h"
#include "gfx/screen.h"
#include "play/display_step.h"
#include "support/game_fixture.h"

namespace {

std::string describe(const SDL_Rect& r)
{
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + ", " +
           std::to_string(r.h) + "}";
}

}  // namespace

TEST(PictureFitTable, LargestFourByThreeCentredWholeWhereItCanBe)
{
    struct Case {
        int width, height;
        bool wholeOnly;
        SDL_Rect area;
        int whole, upscale, pointer;
    };
    const Case cases[] = {
        {800, 600, false, {0, 0, 800, 600}, 1, 0, 1},
        {1600, 1200, false, {0, 0, 1600, 1200}, 2, 0, 2},
        {1920, 1080, false, {240, 0, 1440, 1080}, 0, 2, 2},
        {1920, 1080, true, {560, 240, 800, 600}, 1, 0, 1},
        {1000, 600, false, {100, 0, 800, 600}, 1, 0, 1},      // wider: bars left and right
        {800, 700, false, {0, 50, 800, 600}, 1, 0, 1},        // taller: bars above and below
        {1000, 750, false, {0, 0, 1000, 750}, 0, 2, 1},       // 1.25: enlarged twice, then down
        {2560, 1440, false, {320, 0, 1920, 1440}, 0, 3, 2},   // 2.4
        {3840, 2160, false, {480, 0, 2880, 2160}, 0, 4, 4},   // 3.6
        {3840, 2160, true, {720, 180, 2400, 1800}, 3, 0, 3},
        {401, 300, false, {0, 0, 400, 300}, 0, 0, 1},         // smaller than the picture
        {401, 300, true, {0, 0, 400, 300}, 0, 0, 1},          // no whole factor fits at all
        {0, 0, false, {0, 0, 0, 0}, 0, 0, 1},                 // minimised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << (c.wholeOnly ? " whole only" : ""));
        const PictureFit fit = fitPicture(c.width, c.height, c.wholeOnly);
        EXPECT_TRUE(SDL_RectEquals(&fit.area, &c.area)) << describe(fit.area);
        EXPECT_EQ(fit.wholeFactor, c.whole);
        EXPECT_EQ(fit.upscaleFactor, c.upscale);
        EXPECT_EQ(fit.pointerFactor, c.pointer);
    }
}

TEST(PointerMapTable, WindowPointsBecomeGamePixels)
{
    const PointerMap same;
    const PointerMap doubled{1600, 1200, 1600, 1200, {0, 0, 1600, 1200}};
    const PointerMap wide{1920, 1080, 1920, 1080, {240, 0, 1440, 1080}};
    // A high-DPI display: the window's coordinates are half the drawable's pixels.
    const PointerMap dense{800, 600, 1600, 1200, {0, 0, 1600, 1200}};
    struct Case {
        const PointerMap* map;
        int x, y;
        int gameX, gameY;
        bool inside;
    };
    const Case cases[] = {
        {&same, 0, 0, 0, 0, true},          {&same, 799, 599, 799, 599, true},
        {&same, 123, 456, 123, 456, true},  {&doubled, 3, 5, 1, 2, true},
        {&doubled, 1599, 1199, 799, 599, true},
        {&wide, 240, 0, 0, 0, true},        {&wide, 1679, 1079, 799, 599, true},
        {&wide, 960, 540, 400, 300, true},  {&wide, 241, 1, 0, 0, true},
        {&wide, 242, 2, 1, 1, true},        // 1.8 screen pixels a game pixel
        {&wide, 239, 500, 0, 277, false},   // over the left bar: clamped to the edge
        {&wide, 1680, 500, 799, 277, false},
        {&wide, 0, 0, 0, 0, false},
        {&dense, 10, 20, 10, 20, true},     {&dense, 799, 599, 799, 599, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "window " << c.map->windowWidth << " x " << c.map->windowHeight
                                          << ", point " << c.x << ", " << c.y);
        const PicturePoint p = toPicture(*c.map, c.x, c.y);
        EXPECT_EQ(p.x, c.gameX);
        EXPECT_EQ(p.y, c.gameY);
        EXPECT_EQ(p.inside, c.inside);
    }
}

// The window point the game warps the system pointer to comes back as the same game pixel.
TEST(PointerMapTable, EveryGamePixelComesBackFromItsWindowPoint)
{
    const PointerMap maps[] = {{},
                               {1600, 1200, 1600, 1200, {0, 0, 1600, 1200}},
                               {1920, 1080, 1920, 1080, {240, 0, 1440, 1080}},
                               {1024, 768, 1024, 768, {0, 0, 1024, 768}},
                               {800, 600, 1600, 1200, {0, 0, 1600, 1200}}};
    for (const PointerMap& map : maps) {
        int wrong = 0;
        for (int y = 0; y < pictureHeight; y += 7) {
            for (int x = 0; x < pictureWidth; ++x) {
                const SDL_Point window = fromPicture(map, x, y);
                const PicturePoint back = toPicture(map, window.x, window.y);
                wrong += (back.x != x || back.y != y || !back.inside) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "window " << map.windowWidth << " x " << map.windowHeight;
    }
}

// Real frames on the dummy driver, whose window can take any size.
class ScreenFrames : public GameFixture {
protected:
    void resize(int width, int height)
    {
        SDL_SetWindowSize(game->window, width, height);
        frame();
    }

    // The whole window, or the game's own picture, as RGBA words.
    std::vector<Uint32> read(SDL_Texture* target, int width, int height)
    {
        std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        SDL_Texture* was = SDL_GetRenderTarget(gRenderer);
        SDL_SetRenderTarget(gRenderer, target);
        SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), width * 4);
        SDL_SetRenderTarget(gRenderer, was);
        return pixels;
    }

    void push(SDL_Event event) { SDL_PushEvent(&event); }
    void pointAt(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    void pressAt(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
};

constexpr Uint32 black = 0x000000FF;

// At 800 x 600 the frame is drawn straight into the window, with the pixels it has when drawn
// into the picture at another size; back at 800 x 600 it is drawn straight again. The pause
// menu holds the world still, so that the frames compared show the same moment.
TEST_F(ScreenFrames, AtItsOwnSizeTheFrameIsDrawnStraightIntoTheWindowWithTheSamePixels)
{
    startGame();
    startNewGame();
    keyDown(SDLK_ESCAPE);
    frame();
    keyUp(SDLK_ESCAPE);
    frame(3);
    ASSERT_TRUE(game->state.paused);
    ASSERT_NE(game->screen.picture, nullptr);
    EXPECT_TRUE(game->screen.drawingDirect);
    const auto direct = read(nullptr, 800, 600);
    const auto differences = [](const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            differing += (a[i] | 0xFF) != (b[i] | 0xFF) ? 1 : 0;
        }
        return differing;
    };

    resize(1600, 1200);
    frame();
    EXPECT_FALSE(game->screen.drawingDirect);
    EXPECT_EQ(differences(direct, read(game->screen.picture, 800, 600)), 0u);

    resize(800, 600);
    frame();
    EXPECT_TRUE(game->screen.drawingDirect);
    EXPECT_EQ(differences(direct, read(nullptr, 800, 600)), 0u);
    EXPECT_EQ(game->cursors.scale, 1);
}

TEST_F(ScreenFrames, TwiceTheSizeMakesEveryGamePixelATwoByTwoBlock)
{
    startGame();
    frame();
    resize(1600, 1200);
    const auto window = read(nullptr, 1600, 1200);
    const auto picture = read(game->screen.picture, 800, 600);
    size_t differing = 0;
    for (int y = 0; y < 1200; ++y) {
        for (int x = 0; x < 1600; ++x) {
            const Uint32 shown = window[static_cast<size_t>(y) * 1600 + static_cast<size_t>(x)];
            const Uint32 drawn = picture[static_cast<size_t>(y / 2) * 800 + static_cast<size_t>(x / 2)];
            differing += (shown | 0xFF) != (drawn | 0xFF) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(game->cursors.scale, 2);
    resize(800, 600);
    EXPECT_EQ(game->cursors.scale, 1);
}

// 1920 x 1080: 1440 x 1080 in the middle, black bars whatever colour the frame cleared in.
TEST_F(ScreenFrames, AWideScreenHasBlackBarsAndThePictureBetweenThem)
{
    startGame();
    frame();
    resize(1920, 1080);
    const auto window = read(nullptr, 1920, 1080);
    const auto at = [&](int x, int y) { return window[static_cast<size_t>(y) * 1920 + static_cast<size_t>(x)]; };
    for (int y : {0, 540, 1079}) {
        for (int x : {0, 120, 239, 1680, 1800, 1919}) {
            EXPECT_EQ(at(x, y), black) << x << ", " << y;
        }
        EXPECT_NE(at(240, y), black) << "the menu's backdrop at the picture's left edge, row " << y;
        EXPECT_NE(at(1679, y), black) << "and at its right edge, row " << y;
    }
}

TEST_F(ScreenFrames, WholeNumberScalingLeavesTheWideScreenAtOnceTheSize)
{
    startGame();
    frame();
    game->settings.wholeNumberScaling = true;
    applyScaling(*game);
    resize(1920, 1080);
    EXPECT_TRUE(SDL_RectEquals(&game->screen.fit.area, std::vector<SDL_Rect>{{560, 240, 800, 600}}.data()));
    const auto window = read(nullptr, 1920, 1080);
    const auto picture = read(game->screen.picture, 800, 600);
    EXPECT_EQ(window[240 * 1920 + 559], black);
    size_t differing = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            differing += (window[static_cast<size_t>(y + 240) * 1920 + static_cast<size_t>(x + 560)] | 0xFF) !=
                                 (picture[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] | 0xFF)
                             ? 1
                             : 0;
        }
    }
    EXPECT_EQ(differing, 0u);
}

// The menu's New game button, pressed where the wide screen shows it; a press on the bar
// beside it does nothing.
TEST_F(ScreenFrames, TheScaledNewGameButtonStartsTheGameAndTheBarsTakeNoPress)
{
    startGame();
    frame();
    resize(1920, 1080);
    const Button& button = game->menu.newGameButton;
    const int gameX = button.normal.x + 10;
    const int gameY = button.normal.y + 10;
    const int x = 240 + gameX * 1440 / 800 + 1;
    const int y = gameY * 1080 / 600 + 1;
    pointAt(x, y);
    frame();
    EXPECT_EQ(game->input.mouseX, gameX);
    EXPECT_EQ(game->input.mouseY, gameY);
    pointAt(100, y);  // over the bar: the pointer stays on the picture's left edge
    pressAt(100, y);
    frame();
    EXPECT_EQ(game->input.mouseX, 0);
    EXPECT_FALSE(game->input.live(Action::click));
    pointAt(x, y);
    frame();
    pressAt(x, y);
    frame();
    EXPECT_TRUE(game->state.playing());
}

TEST_F(ScreenFrames, FullScreenKeysFlipTheSettingOncePerPress)
{
    startGame();
    frame();
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool repeat;
        bool flips;
    };
    for (const Case c : {Case{SDLK_F11, 0, false, true}, Case{SDLK_RETURN, KMOD_LALT, false, true},
                         Case{SDLK_KP_ENTER, KMOD_RALT, false, true}, Case{SDLK_RETURN, 0, false, false},
                         Case{SDLK_F11, 0, true, false}, Case{SDLK_F10, 0, false, false}}) {
        SCOPED_TRACE(::testing::Message() << SDL_GetKeyName(c.key) << " mod " << c.mod << " repeat " << c.repeat);
        const bool before = game->settings.fullscreen;
        keyDown(c.key, c.repeat, c.mod);
        frame();
        EXPECT_EQ(game->settings.fullscreen != before, c.flips);
    }
}
