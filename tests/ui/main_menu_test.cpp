// The main menu through the real frame: the colour cycle, the scrolling backdrop, the buttons'
// hit rule and what each button does.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "play/play_pictures.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

Rgba drawColour()
{
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    return {r, g, b, a};
}

Rgba rgb(const SDL_Color& c)
{
    return {c.r, c.g, c.b, 255};
}

// Writes an opaque RGBA picture whose pixels come from colourAt.
void writePicture(const fs::path& path, int w, int h, const std::function<Rgba(int, int)>& colourAt)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < w; ++x) {
            const Rgba c = colourAt(x, y);
            row[4 * x + 0] = static_cast<Uint8>(c.r);
            row[4 * x + 1] = static_cast<Uint8>(c.g);
            row[4 * x + 2] = static_cast<Uint8>(c.b);
            row[4 * x + 3] = static_cast<Uint8>(c.a);
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

// A data tree whose img folder is a real folder: links to every real picture except the ones
// a test writes itself.
void ownPictures(const DataTree& tree, const std::vector<std::string>& ownNames)
{
    const fs::path img = tree.data() / "img";
    const fs::path real = fs::path(QUENDRATH_SOURCE_DIR) / "data" / "img";
    fs::remove_all(img);  // a link on Linux, a copy on Windows
    fs::create_directory(img);
    for (const auto& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        if (std::find(ownNames.begin(), ownNames.end(), name) == ownNames.end()) {
#ifdef _WIN32
            fs::copy(entry.path(), img / name, fs::copy_options::recursive);
#else
            fs::create_symlink(entry.path(), img / name);
#endif
        }
    }
}

constexpr Rgba highlightColour{255, 0, 255, 255};
constexpr Rgba newGameColour{0, 0, 200, 255};

// A highlight much wider and taller than the New game picture, both solid colours.
constexpr int hoverW = 300;
constexpr int hoverH = 40;
constexpr int newGameW = 100;
constexpr int newGameH = 20;
constexpr int buttonsLeft = 400 - hoverW / 2;  // 250

// The backdrop's column i is coloured (i % 256, i / 256, 77): the window's left column then
// tells where the picture was drawn.
Rgba backdropColumn(int i)
{
    return {i % 256, i / 256, 77, 255};
}

}  // namespace

class MainMenuFrames : public GameFixture {
protected:
    // A point well inside a button's own picture.
    static SDL_Point inside(const Button& button)
    {
        return {button.normal.x + button.normal.w / 2, button.normal.y + button.normal.h / 2};
    }

    // Rests the mouse on the point for a frame, then presses and runs the frame that acts on it.
    void pressStillAt(SDL_Point point)
    {
        moveMouse(point.x, point.y);
        frame();
        pressMouse();
        frame();
    }
};

// The tree with the menu's own test pictures: a wide highlight, a small New game picture and a
// backdrop whose columns can be told apart.
class OwnMenuPictures : public MainMenuFrames {
protected:
    void SetUp() override
    {
        MainMenuFrames::SetUp();
        tree.emplace();
        ownPictures(*tree, {"button_hover.png", "button_ng_n.png", "bg_menu.png"});
        const fs::path img = tree->data() / "img";
        writePicture(img / "button_hover.png", hoverW, hoverH, [](int, int) { return highlightColour; });
        writePicture(img / "button_ng_n.png", newGameW, newGameH, [](int, int) { return newGameColour; });
        writePicture(img / "bg_menu.png", 820, 600, [](int x, int) { return backdropColumn(x); });
        startGame();
    }

    void TearDown() override
    {
        MainMenuFrames::TearDown();
        tree.reset();
    }

    std::optional<DataTree> tree;
};

TEST_F(MainMenuFrames, TheFirstFrameStartsTheMusicAndSetsPhaseOnesFirstColour)
{
    startGame();
    EXPECT_FALSE(game->state.musicStarted);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    frame();
    EXPECT_TRUE(game->state.musicStarted);
    ASSERT_NE(game->audio.menuMusic, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(drawColour(), (Rgba{254, 255, 254, 255}));
    EXPECT_EQ(game->menu.colorPhase, 1);
    EXPECT_EQ(game->menu.colorLevel, 254);
}

// The whole cycle: phases 1 to 5, then 0, then 1 again. Each phase is 510 frames long and
// starts on the frame after white.
TEST_F(MainMenuFrames, TheClearColourCyclesThroughEveryPhaseWithoutAJump)
{
    struct Expected {
        int frame;
        Rgba colour;
    };
    const std::vector<Expected> table = {
        {1, {254, 255, 254, 255}},    {255, {0, 255, 0, 255}},      {256, {1, 255, 1, 255}},
        {510, {255, 255, 255, 255}},  {511, {254, 254, 255, 255}},  {765, {0, 0, 255, 255}},
        {1020, {255, 255, 255, 255}}, {1021, {255, 255, 254, 255}}, {1275, {255, 255, 0, 255}},
        {1531, {254, 255, 255, 255}}, {1785, {0, 255, 255, 255}},   {2041, {254, 255, 255, 255}},
        {2295, {0, 255, 255, 255}},   {2550, {255, 255, 255, 255}}, {2551, {255, 254, 254, 255}},
        {2805, {255, 0, 0, 255}},     {3060, {255, 255, 255, 255}}, {3061, {254, 255, 254, 255}},
    };
    startGame();
    size_t next = 0;
    Rgba previous{255, 255, 255, 255};
    for (int n = 1; n <= table.back().frame; ++n) {
        frame();
        const Rgba now = drawColour();
        ASSERT_LE(std::abs(now.r - previous.r) + std::abs(now.g - previous.g) + std::abs(now.b - previous.b), 2)
            << "jump from " << previous << " to " << now << " on frame " << n;
        previous = now;
        if (next < table.size() && table[next].frame == n) {
            EXPECT_EQ(now, table[next].colour) << "frame " << n;
            ++next;
        }
    }
    EXPECT_EQ(next, table.size());
    EXPECT_TRUE(game->state.inTitle());
}

TEST_F(OwnMenuPictures, TheBackdropIsDrawnAtMinusOneToMinusTwentyAndNeverAtZero)
{
    std::vector<int> drawnAt;
    for (int n = 0; n < 21; ++n) {
        frame();
        const SDL_Color left = pixel(0, 599);  // nothing else is drawn down there
        ASSERT_EQ(left.b, 77) << describe(left);
        drawnAt.push_back(-(left.r + 256 * left.g));
    }
    std::vector<int> expected;
    for (int x = -1; x >= -20; --x) {
        expected.push_back(x);
    }
    expected.push_back(-1);
    EXPECT_EQ(drawnAt, expected);
}

TEST_F(OwnMenuPictures, EveryButtonStandsAtTheHighlightsLeftEdgeWithItsOwnSize)
{
    const MainMenu& menu = game->menu;
    struct Expected {
        const char* name;
        const Button& button;
        int y;
        int w;
        int h;
    };
    const std::vector<Expected> table = {
        {"save", menu.saveButton, 250, 220, 44},
        {"new game", menu.newGameButton, 280, newGameW, newGameH},
        {"load", menu.loadButton, 330, 220, 44},
        {"exit", menu.exitButton, 380, 220, 44},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.button.normal.x, buttonsLeft);
        EXPECT_EQ(e.button.normal.y, e.y);
        EXPECT_EQ(e.button.normal.w, e.w);
        EXPECT_EQ(e.button.normal.h, e.h);
        EXPECT_EQ(e.button.hover.x, buttonsLeft);
        EXPECT_EQ(e.button.hover.y, e.y);
        EXPECT_EQ(e.button.hover.w, hoverW);
        EXPECT_EQ(e.button.hover.h, hoverH);
    }
}

// Hovered means inside the button's own picture, half-open; the wider highlight rectangle does
// not count. The highlight, drawn only while hovered, shows which.
TEST_F(OwnMenuPictures, TheHitRuleIsTheButtonsOwnRectangleHalfOpen)
{
    const int left = buttonsLeft, top = 280, right = buttonsLeft + newGameW, bottom = 280 + newGameH;
    struct Case {
        const char* where;
        int x;
        int y;
        bool hovered;
    };
    const std::vector<Case> table = {
        {"top-left corner", left, top, true},
        {"left edge", left, top + 10, true},
        {"top edge", left + 50, top, true},
        {"last pixel inside", right - 1, bottom - 1, true},
        {"right edge", right, top + 10, false},
        {"bottom edge", left + 50, bottom, false},
        {"left of the left edge", left - 1, top + 10, false},
        {"above the top edge", left + 50, top - 1, false},
        {"inside the highlight only", left + 200, top + 30, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.where);
        moveMouse(c.x, c.y);
        frame();
        // Beyond the New game picture but inside the highlight: the highlight's colour or the backdrop.
        const bool highlightShown = rgb(pixel(left + 150, top + 30)) == highlightColour;
        EXPECT_EQ(highlightShown, c.hovered);
        EXPECT_EQ(rgb(pixel(left + 10, top + 5)), c.hovered ? highlightColour : newGameColour);
        // The highlight of the buttons below never shows for the mouse on New game's row.
        EXPECT_NE(rgb(pixel(left + 250, 340)), highlightColour);
    }
}

TEST_F(OwnMenuPictures, APressOnTheEdgesActsOnlyInsideTheButtonsOwnPicture)
{
    const int left = buttonsLeft, top = 280, right = buttonsLeft + newGameW, bottom = 280 + newGameH;
    // Outside first: those leave the menu open for the next case.
    for (const SDL_Point outside : {SDL_Point{right, top}, SDL_Point{left, bottom}, SDL_Point{left + 200, top + 30},
                                    SDL_Point{left - 1, top}, SDL_Point{left, top - 1}}) {
        SCOPED_TRACE("press at " + std::to_string(outside.x) + ", " + std::to_string(outside.y));
        pressStillAt(outside);
        releaseMouse();
        frame();
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_FALSE(game->state.playing());
        EXPECT_EQ(game->audio.clicksPlayed, 0);
    }
    pressStillAt({left, top});
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 1);
}

TEST_F(MainMenuFrames, APressWithTheMouseStillActsOnTheNextMenuFrame)
{
    startGame();
    const SDL_Point point = inside(game->menu.newGameButton);
    moveMouse(point.x, point.y);
    frame();
    pressMouse();
    EXPECT_TRUE(game->state.inTitle());  // nothing before the frame that reads the press
    frame();
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 1);
}

TEST_F(MainMenuFrames, MotionAfterAPressCancelsIt)
{
    startGame();
    const SDL_Point point = inside(game->menu.newGameButton);
    struct Case {
        const char* what;
        SDL_Point pressAt;
        SDL_Point thenTo;
    };
    const std::vector<Case> table = {
        {"press on the button, move one pixel on it", point, {point.x + 1, point.y}},
        {"press beside the button, drag onto it", {point.x, point.y - 100}, point},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        moveMouse(c.pressAt.x, c.pressAt.y);
        frame();
        pressMouse();
        moveMouse(c.thenTo.x, c.thenTo.y);
        frame(3);
        EXPECT_TRUE(game->state.inTitle());
        EXPECT_FALSE(game->state.playing());
        EXPECT_FALSE(game->input.live(Action::click));
        EXPECT_EQ(game->audio.clicksPlayed, 0);
        releaseMouse();
        frame();
    }
}

// The press that clicks New game is the button's: the playing frame that follows in the same
// frame searches no route toward the button, and the hero does not walk, even with the button
// held on.
TEST_F(MainMenuFrames, NewGamePlaysInTheSameFrameAndItsPressNeitherSearchesNorWalks)
{
    startGame();
    // The map and the hero as the title makes them ahead of play, so the cells below are play's.
    makePlayPictures(*game);
    const Button& button = game->menu.newGameButton;
    // A point on the button whose cell is not the hero's, so a route walk would start.
    const SDL_Point point{button.normal.x + button.normal.w - 10, button.normal.y + 10};
    const Cell heroCell = game->world.map.cellOf(game->hero.centreX(), game->hero.centreY());
    const Cell pointerCell = game->world.map.cellOf(point.x, point.y);
    ASSERT_NE(heroCell, pointerCell);
    ASSERT_EQ(game->world.map.logicAt(pointerCell.row, pointerCell.column), logicFree);
    const int heroX = game->hero.centreX();
    const int heroY = game->hero.centreY();

    moveMouse(point.x, point.y);
    frame();
    pressMouse();
    frame();

    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 1);
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_FALSE(game->lastClick.made) << "no route search for the button's press";
    EXPECT_TRUE(game->route.empty()) << game->route;
    EXPECT_EQ(drawColour(), (Rgba{128, 128, 128, 0}));  // the playing frame ran after the menu

    frame(10);
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), heroX);
    EXPECT_EQ(game->hero.centreY(), heroY);
    EXPECT_EQ(game->audio.clicksPlayed, 1);
    EXPECT_FALSE(game->lastClick.made);
    releaseMouse();
    frame();
}

TEST_F(MainMenuFrames, LoadWithoutASaveOnlySaysSoHoweverOftenItIsClicked)
{
    DataTree tree;  // an empty save folder
    startGame();
    const SDL_Point point = inside(game->menu.loadButton);
    for (int n = 0; n < 5; ++n) {
        pressStillAt(point);
        EXPECT_TRUE(game->notice.shown());
        EXPECT_FALSE(game->state.slotListOpen);
        releaseMouse();
        frame();
    }
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_FALSE(game->state.playing());
    EXPECT_EQ(game->audio.clicksPlayed, 0);
    EXPECT_FALSE(tree.saveExists());
    EXPECT_EQ(game->notice.label.renderedText, textsFor(Language::russian).noSavesNotice);

    // Held with the mouse still, the press is the greyed Load's: used up, it is not tried again.
    pressStillAt(point);
    frame(5);
    EXPECT_FALSE(game->input.live(Action::click));
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 0);
}

TEST_F(MainMenuFrames, ExitEndsTheLoopAfterItsFrameWithoutEverPlaying)
{
    startGame();
    const SDL_Point point = inside(game->menu.exitButton);
    click(point.x, point.y);  // the motion comes first in the queue, so the press survives it
    // The main loop's own condition, bounded in case Exit never ends it.
    int frames = 0;
    bool everPlayed = false;
    do {
        frame();
        ++frames;
        everPlayed = everPlayed || game->state.playing();
    } while (game->state.running && frames < 100);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(everPlayed);
    EXPECT_TRUE(game->state.inTitle());
    EXPECT_EQ(game->audio.clicksPlayed, 1);
}
