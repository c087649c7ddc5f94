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
#include "ui/bindings_page.h"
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

int piecesMade(const Game& game)
{
    int count = 0;
    for (int n = 0; n < playPieceCount; ++n) {
        count += playPieceMade(game, static_cast<PlayPiece>(n)) ? 1 : 0;
    }
    return count;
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
        EXPECT_EQ(piecesMade(*game), 0) << "the first menu frame made a picture of play";
        EXPECT_EQ(game->world.map.tileset.size(), 0u);
        EXPECT_EQ(game->hero.walkDown.frames.size(), 0u);
        EXPECT_EQ(game->hud.hudPanel.texture, nullptr);
        if (way == Way::madeAhead) {
            // One piece a frame at most, and all of them while the title waits.
            for (int n = 0; n < 60 && !playPicturesMade(*game); ++n) {
                const int before = piecesMade(*game);
                frame();
                EXPECT_LE(piecesMade(*game) - before, 1) << "frame " << n;
            }
            EXPECT_TRUE(playPicturesMade(*game));
            EXPECT_TRUE(game->state.inTitle());
        }
        (this->*enter)();
        EXPECT_TRUE(playPicturesForPlayMade(*game));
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

// The game-over picture, the inventory's and New game's card's are not made by the press that
// starts play (they are the dearest, and the press's frame does not show them): each is made
// ahead in the frames after, or by the first frame that shows it, which then draws what it
// would have drawn with everything made ahead.
TEST_F(PlayPictures, TheScreensPlayShowsAloneAreMadeByTheFrameThatFirstShowsThem)
{
    struct Case {
        const char* what;
        PlayPiece piece;
    };
    const Case cases[] = {
        {"the inventory", PlayPiece::inventory},
        {"the game-over screen", PlayPiece::gameOver},
        {"New game's card", PlayPiece::introCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SDL_Color> shots[2];
        for (const Way way : {Way::atThePress, Way::madeAhead}) {
            game->settingsFile.languageForThisRun = Language::russian;
            startGame();
            frame();
            while (way == Way::madeAhead && !playPicturesMade(*game)) {
                frame();
            }
            if (way == Way::madeAhead && c.piece == PlayPiece::gameOver) {
                // Never made ahead by the frames: as a replay's check makes it.
                EXPECT_FALSE(playPieceMade(*game, c.piece));
                makePlayPictures(*game);
            }
            if (c.piece == PlayPiece::introCard) {
                pressNewGame();
            } else {
                startNewGame();
            }
            EXPECT_EQ(playPieceMade(*game, c.piece), way == Way::madeAhead);
            if (c.piece == PlayPiece::introCard) {
                // Its first frame: the card made by itself, or on the help's parchment.
                frame();
                EXPECT_TRUE(game->state.introOpen);
                EXPECT_NE(game->introCard.panel.texture, nullptr);
                EXPECT_EQ(game->introCard.panel.texture == game->help.panel.texture, way == Way::madeAhead);
            } else if (c.piece == PlayPiece::inventory) {
                keyDown(SDLK_TAB);
                frame();
                keyUp(SDLK_TAB);
                EXPECT_TRUE(game->state.inventoryOpen);
            } else {
                game->hero.hitPoints = 0;
                frame();
                EXPECT_TRUE(game->state.gameOver());
            }
            EXPECT_TRUE(playPieceMade(*game, c.piece) || c.piece == PlayPiece::introCard);
            frame();
            shots[way == Way::madeAhead ? 1 : 0] = pixels(SDL_Rect{0, 0, 800, 600});
            again();
        }
        EXPECT_EQ(differingPixels(shots[0], shots[1]), 0);
    }
}

// The press that starts play makes what play's first frames draw and no more: the help, the
// settings panel, the game-over picture and the inventory's follow one a frame.
TEST_F(PlayPictures, ThePressThatStartsPlayLeavesTheDearPiecesToTheFramesAfter)
{
    startGame();
    frame();
    pressNewGame();
    EXPECT_TRUE(playPicturesForPlayMade(*game));
    EXPECT_FALSE(playPieceMade(*game, PlayPiece::gameOver));
    EXPECT_FALSE(playPieceMade(*game, PlayPiece::inventory));
    EXPECT_FALSE(game->help.loaded);
    EXPECT_FALSE(game->settingsPanel.loaded);
    int frames = 0;
    for (; frames < 20 && !(playPicturesMade(*game) && game->help.loaded && game->settingsPanel.loaded); ++frames) {
        const int before = piecesMade(*game) + (game->help.loaded ? 1 : 0) + (game->settingsPanel.loaded ? 1 : 0);
        frame();
        const int after = piecesMade(*game) + (game->help.loaded ? 1 : 0) + (game->settingsPanel.loaded ? 1 : 0);
        EXPECT_LE(after - before, 1) << "frame " << frames;
    }
    EXPECT_LT(frames, 20) << "play's first frames left something unmade";
}

// The keys page, New game's card and the ending's are drawn on the help's parchment, shared
// with the help once it is made; the page reads it itself when it opens first (made so here).
TEST_F(PlayPictures, TheKeysPageDrawsTheSameParchmentReadByItselfOrSharedWithTheHelp)
{
    std::vector<SDL_Color> shots[2];
    for (const bool shared : {false, true}) {
        game->settingsFile.languageForThisRun = Language::russian;
        startGame();
        frame();
        keyDown(SDLK_F2);
        frame();
        keyUp(SDLK_F2);
        ASSERT_TRUE(game->state.settingsOpen);
        while (!game->help.loaded) {
            frame();
        }
        if (!shared) {
            loadBindingsPanel(game->bindingsPage, Sprite{});
        }
        const Sprite entry = entryArea(game->bindingsPage);
        clickFrameByFrame(entry.x + entry.w / 2, entry.y + entry.h / 2);
        ASSERT_TRUE(game->bindingsPage.open);
        frame();
        EXPECT_NE(game->bindingsPage.panel.texture, nullptr);
        EXPECT_EQ(game->bindingsPage.panel.texture == game->help.panel.texture, shared);
        shots[shared ? 1 : 0] = pixels(SDL_Rect{0, 0, 800, 600});
        again();
    }
    EXPECT_EQ(differingPixels(shots[0], shots[1]), 0);
}
