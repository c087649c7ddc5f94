// Play's pictures are made on first need or ahead of it: the title's first frame has made none,
// the title's waiting makes them one piece a frame, and a press makes what is left in its own
// frame. Play entered either way draws the same pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "play/play_pictures.h"
#include "support/game_fixture.h"

namespace {

struct Shot {
    std::vector<SDL_Color> play;       // a few frames into play
    std::vector<SDL_Color> inventory;  // then with the inventory open
};

// A picture's pixels as RGBA bytes, or none.
struct Rgba {
    int w = 0;
    int h = 0;
    std::vector<Uint8> bytes;
    const Uint8* at(int x, int y) const { return bytes.data() + 4 * (static_cast<size_t>(y) * w + x); }
};

Rgba readPicture(const char* path)
{
    Rgba picture;
    SDL_Surface* loaded = IMG_Load(path);
    SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (rgba != nullptr) {
        picture.w = rgba->w;
        picture.h = rgba->h;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            picture.bytes.insert(picture.bytes.end(), row, row + 4 * rgba->w);
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}

// Where two pictures of the same size differ and both are opaque: the words of a worded picture.
std::vector<std::pair<int, int>> pointsWhereTheyDiffer(const Rgba& a, const Rgba& b)
{
    std::vector<std::pair<int, int>> points;
    if (a.w != b.w || a.h != b.h) {
        return points;
    }
    for (int y = 0; y < a.h && points.size() < 40; ++y) {
        for (int x = 0; x < a.w && points.size() < 40; ++x) {
            const Uint8* p = a.at(x, y);
            const Uint8* q = b.at(x, y);
            if (p[3] == 255 && q[3] == 255 && (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

int differingPixels(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b)
{
    if (a.size() != b.size()) {
        return -1;
    }
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        count += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b ? 1 : 0;
    }
    return count;
}

}  // namespace

class PlayPictures : public GameInOwnTree {
protected:
    enum class Way { atThePress, madeAhead };

    // The title's first frame, then either straight on to `enter` or first the frames the title
    // waits until every piece is made; then a few frames of play and the inventory.
    Shot play(Way way, void (PlayPictures::*enter)(), Language language = Language::russian)
    {
        game->settingsFile.languageForThisRun = language;
        startGame();
        frame();
        EXPECT_EQ(game->playPiecesMade, 0) << "the first menu frame made a picture of play";
        EXPECT_EQ(game->world.map.tileset.size(), 0u);
        EXPECT_EQ(game->hero.walkDown.frames.size(), 0u);
        EXPECT_EQ(game->hud.hudPanel.texture, nullptr);
        if (way == Way::madeAhead) {
            // One piece a frame at most, and all of them while the title waits.
            for (int n = 0; n < 60 && !playPicturesMade(*game); ++n) {
                const int before = game->playPiecesMade;
                frame();
                EXPECT_LE(game->playPiecesMade - before, 1) << "frame " << n;
            }
            EXPECT_TRUE(playPicturesMade(*game));
            EXPECT_TRUE(game->state.inTitle());
        }
        (this->*enter)();
        EXPECT_TRUE(playPicturesMade(*game));
        EXPECT_TRUE(game->state.playing());
        frame(3);
        Shot shot;
        shot.play = pixels(SDL_Rect{0, 0, 800, 600});
        keyDown(SDLK_TAB);
        frame();
        keyUp(SDLK_TAB);
        frame();
        EXPECT_TRUE(game->state.inventoryOpen);
        shot.inventory = pixels(SDL_Rect{0, 0, 800, 600});
        return shot;
    }

    void again()
    {
        endGame();
        game = std::make_unique<Game>();
    }

public:
    void newGame() { startNewGame(); }
    void load()
    {
        // Map 02, the hero and elf A away from their starts, a half-spent life bar.
        writeSlot(1, "100 120 02 5 11 22 1 33 44 2 ");
        loadFromSlot(1);
    }
};

TEST_F(PlayPictures, EnteringPlayDrawsTheSamePicturesWhetherMadeAtThePressOrAhead)
{
    struct Case {
        const char* what;
        void (PlayPictures::*enter)();
        Language language;
    };
    const Case cases[] = {
        {"New game", &PlayPictures::newGame, Language::russian},
        {"Load", &PlayPictures::load, Language::russian},
        {"New game in English", &PlayPictures::newGame, Language::english},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shot atThePress = play(Way::atThePress, c.enter, c.language);
        again();
        const Shot ahead = play(Way::madeAhead, c.enter, c.language);
        again();
        EXPECT_EQ(differingPixels(atThePress.play, ahead.play), 0);
        EXPECT_EQ(differingPixels(atThePress.inventory, ahead.inventory), 0);
    }
}

// The worded pictures of play are made in the language of their moment, not made in Russian
// and left so.
TEST_F(PlayPictures, TheInventoryMadeAtThePressIsInTheGamesLanguage)
{
    const Rgba english = readPicture("data/img/en/inv.png");
    const auto points = pointsWhereTheyDiffer(english, readPicture("data/img/inv.png"));
    ASSERT_GE(points.size(), 10u);
    const Shot shot = play(Way::atThePress, &PlayPictures::newGame, Language::english);
    const Sprite& panel = game->hud.inventoryPanel;
    for (const auto& [x, y] : points) {
        const Uint8* want = english.at(x, y);
        const SDL_Color seen = shot.inventory[static_cast<size_t>((panel.y + y) * 800 + panel.x + x)];
        EXPECT_TRUE(seen.r == want[0] && seen.g == want[1] && seen.b == want[2])
            << x << ", " << y << ": " << describe(seen) << " vs " << describe(SDL_Color{want[0], want[1], want[2], want[3]});
    }
}
