// The map drawn once into a picture and copied each frame, and the bottom panel kept the same
// way, must give the frames that drawing every cell and every piece of the panel gives. Each
// comparison runs the same frames of the real game twice from one saved state: once as the
// game runs, once with the map drawn cell by cell and the panel piece by piece, and compares
// every pixel of every frame (several frames in a row, so a colour or target left behind
// shows in the next).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "world/world.h"

namespace {

constexpr int windowWidth = 800;
constexpr int windowHeight = 600;

std::vector<Uint32> readWindow()
{
    std::vector<Uint32> pixels(static_cast<size_t>(windowWidth * windowHeight));
    SDL_RenderReadPixels(gRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), windowWidth * 4);
    return pixels;
}

// Where two frames first differ, for the failure message; empty when they are the same.
std::string firstDifference(const std::vector<Uint32>& fast, const std::vector<Uint32>& slow)
{
    for (size_t i = 0; i < fast.size(); ++i) {
        if (fast[i] != slow[i]) {
            std::ostringstream out;
            out << "pixel (" << i % windowWidth << ", " << i / windowWidth << "): 0x" << std::hex << fast[i]
                << " from the picture, 0x" << slow[i] << " cell by cell";
            return out.str();
        }
    }
    return {};
}

// A map of its own: some cells have no base tile (0), or a tile number the tileset does not
// hold, with and without a detail tile over them, so the clear colour shows through; warps
// on both kinds of cell; the hero's start area free.
std::string mapWithHoles()
{
    std::ostringstream text;
    text << "25 17\n";
    for (int i = 0; i < 17; ++i) {
        for (int j = 0; j < 25; ++j) {
            int base = 1 + (i + j) % 7;
            int detail = 0;
            int logic = 0;
            if ((i * 3 + j) % 5 == 0) {
                base = 0;
            } else if ((i + 2 * j) % 11 == 0) {
                base = (i % 2 == 0) ? 15 : -1;
            }
            if ((i + j) % 4 == 1) {
                detail = 8 + (i + j) % 7;
            }
            if (i > 11 && j > 18 && (i + j) % 3 == 0) {
                logic = 3;  // leads to map 02, which this tree does not have
            }
            if (i == 5 && j > 5 && j < 12) {
                logic = 1;
            }
            text << base << ' ' << detail << ' ' << logic << "  ";
        }
        text << '\n';
    }
    return text.str();
}

}  // namespace

class MapPictureFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The suite runs on the dummy driver (software renderer); the same tests run on the
        // OpenGL renderer under an X server with QUENDRATH_TEST_VIDEODRIVER=x11.
        if (const char* driver = std::getenv("QUENDRATH_TEST_VIDEODRIVER")) {
            setenv("SDL_VIDEODRIVER", driver, 1);
        }
        // The game would take the software path by itself where OpenGL runs on the CPU; asked
        // for OpenGL by name, the tests take the GPU path, as on a machine with a GPU.
        if (const char* wanted = std::getenv("QUENDRATH_TEST_RENDERER")) {
            game->settingsFile.rendererForThisRun =
                std::string(wanted) == "software" ? RendererChoice::software : RendererChoice::gpu;
        }
    }

    // Runs `count` frames from the present state twice and expects the same pixels in each.
    // The labels are made to render afresh in both runs (an unchanged text keeps its texture,
    // and a text that changed in the first run would leave the saved state a texture that run
    // destroyed); their keeping is tested on its own.
    void expectSameFrames(int count, const std::string& what)
    {
        dropLabelTextures();
        const Game before = *game;
        Uint8 r, g, b, a;
        SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);

        std::vector<std::vector<Uint32>> fast;
        for (int i = 0; i < count; ++i) {
            frame();
            fast.push_back(readWindow());
        }
        ASSERT_NE(game->world.map.picture.texture, nullptr) << what << ": the frames did not use a picture";
        if (expectPanelPicture) {
            ASSERT_TRUE(game->hud.picture.drawn) << what << ": the frames did not use the panel's picture";
        }
        const MapPicture picture = game->world.map.picture;
        const HudPicture panelPicture = game->hud.picture;
        dropLabelTextures();

        // A map's ambience loop is read the first time it plays, which the mixer's fade (in
        // milliseconds, so on a slow machine within these frames) can bring about: the loop read
        // during the frames above stays the game's, or nothing would free it.
        const auto loadedLoops = game->audio.ambienceLoops;
        const auto triedLoops = game->audio.ambienceTried;
        *game = before;
        game->audio.ambienceLoops = loadedLoops;
        game->audio.ambienceTried = triedLoops;
        SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
        game->world.map.usePicture = false;
        game->hud.usePicture = false;
        for (int i = 0; i < count; ++i) {
            frame();
            ASSERT_EQ(firstDifference(fast[static_cast<size_t>(i)], readWindow()), "")
                << what << ", frame " << i + 1 << " of " << count;
        }
        game->world.map.usePicture = true;
        game->world.map.picture = picture;
        game->hud.usePicture = true;
        game->hud.picture = panelPicture;
    }

    bool expectPanelPicture = true;

    // What a lost target leaves behind, or a picture that was not drawn again: here red.
    static void paintKeptPicturesRed(std::initializer_list<SDL_Texture*> textures)
    {
        for (SDL_Texture* texture : textures) {
            if (texture == nullptr) {
                continue;
            }
            int access = 0;
            Uint32 format = 0;
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, &format, &access, &w, &h);
            if (access == SDL_TEXTUREACCESS_STATIC) {
                // The map's opaque top in the window's format is no target: its pixels are set.
                SDL_PixelFormat* mapped = SDL_AllocFormat(format);
                const Uint32 red = SDL_MapRGBA(mapped, 255, 0, 0, 255);
                SDL_FreeFormat(mapped);
                const std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), red);
                SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
                continue;
            }
            SDL_SetRenderTarget(gRenderer, texture);
            SDL_SetRenderDrawColor(gRenderer, 255, 0, 0, 255);
            SDL_RenderClear(gRenderer);
        }
        SDL_SetRenderTarget(gRenderer, nullptr);
        SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
    }

    // The textures stay with the renderer, which frees them when it goes.
    void dropLabelTextures()
    {
        // With the texts that name the bound keys, which follow the language too.
        for (TextLabel* label : {&game->hud.hpLabel, &game->hud.mapLabel, &game->warpPrompt, &game->warpPromptEdge,
                                 &game->gameOverHint, &game->gameOverHintEdge, &game->settingsPanel.footer2,
                                 &game->help.hint, &game->volumeIndicator.muted}) {
            label->sprite.texture = nullptr;
        }
    }

    void startPlaying()
    {
        startGame();
        // Run for a renderer by name, the comparisons must not pass on another one.
        if (const char* wanted = std::getenv("QUENDRATH_TEST_RENDERER")) {
            SDL_RendererInfo info{};
            ASSERT_EQ(SDL_GetRendererInfo(gRenderer, &info), 0);
            ASSERT_STREQ(info.name, wanted);
        }
        startNewGame();
        moveMouse(100, 500);
        frame();
    }

    // The draw colour of play (grey) is what a frame clears with unless the route overlay
    // drew last (white); every scene is checked in both.
    void expectSameFramesInEveryScene(const std::string& what)
    {
        expectSameFrames(26, what + ", idle (the shimmer through three of its pictures)");
        keyDown(SDLK_t);  // the route overlay
        frame();
        keyUp(SDLK_t);
        click(700, 100);
        frame();
        releaseMouse();
        expectSameFrames(8, what + ", walking with the route overlay");
        keyDown(SDLK_TAB);
        frame();
        keyUp(SDLK_TAB);
        expectSameFrames(3, what + ", inventory over the overlay's white");
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        expectSameFrames(3, what + ", pause menu over the inventory");
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        keyDown(SDLK_TAB);
        frame();
        keyUp(SDLK_TAB);
        keyDown(SDLK_t);
        frame();
        keyUp(SDLK_t);
        expectSameFrames(3, what + ", back in play without the overlay");
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
        expectSameFrames(3, what + ", pause menu in grey");
        keyDown(SDLK_ESCAPE);
        frame();
        keyUp(SDLK_ESCAPE);
    }
};

TEST_F(MapPictureFrames, EveryShippedMapGivesTheFramesOfDrawingEveryCell)
{
    startPlaying();
    for (const char* code : {"01", "02", "03"}) {
        changeMap(game->world, code);
        game->hero.placeAt(80, 80);
        expectSameFramesInEveryScene(std::string("map ") + code);
    }
}

TEST_F(MapPictureFrames, CellsWithoutABaseTileShowTheClearColourAsBefore)
{
    DataTree tree(DataTree::Maps::own);
    tree.writeMap("01", mapWithHoles());
    startPlaying();
    expectSameFramesInEveryScene("map with holes");
}

TEST_F(MapPictureFrames, AFightGivesTheFramesOfDrawingEveryCell)
{
    startPlaying();
    game->hero.placeAt(160, 340);
    game->elfA.placeAt(170, 340);
    expectSameFrames(60, "hero and elf fighting");
    EXPECT_LT(game->hero.hitPoints, 10) << "no blow was exchanged in these frames";
}

// The panel's picture follows every change of what is drawn in it: hit points (the bar and
// its label), the map's code, the language of the labels.
TEST_F(MapPictureFrames, ThePanelFollowsHitPointsMapAndLanguage)
{
    startPlaying();
    for (int hitPoints : {10, 7, 1, 0, 12}) {
        game->hero.hitPoints = hitPoints;
        expectSameFrames(2, "hit points " + std::to_string(hitPoints));
    }
    changeMap(game->world, "03");
    expectSameFrames(2, "map 03");
    game->hud.language = game->hud.language == Language::english ? Language::russian : Language::english;
    expectSameFrames(2, "the other language");
}

// A panel without its picture hides nothing under it: the pieces are drawn straight on the
// frame, over the map, as before.
TEST_F(MapPictureFrames, APanelWithoutItsPictureIsDrawnPieceByPiece)
{
    startPlaying();
    game->hud.hudPanel.texture = nullptr;
    game->hud.picture.drawn = false;
    expectPanelPicture = false;
    expectSameFrames(3, "no panel picture");
    EXPECT_FALSE(game->hud.picture.drawn);
}

// What does not change is not drawn again: a panel picture painted over stays so until
// something drawn in it changes, or the renderer reports that targets lost their contents.
TEST_F(MapPictureFrames, AnUnchangedPanelIsCopiedFromItsPicture)
{
    startPlaying();
    frame();
    ASSERT_TRUE(game->hud.picture.drawn);
    const size_t onPanel = 590 * windowWidth + 400;
    const Uint32 panelPixel = readWindow()[onPanel];
    const Uint32 red = 0xFF0000FFu;
    ASSERT_NE(panelPixel, red);
    const auto paintRed = [&] { paintKeptPicturesRed({game->hud.picture.texture}); };
    paintRed();
    frame();
    EXPECT_EQ(readWindow()[onPanel], red);
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
        frame();
        EXPECT_EQ(readWindow()[onPanel], panelPixel) << (type == SDL_RENDER_TARGETS_RESET ? "targets" : "device");
        paintRed();
    }
    // Each change of what the panel shows draws the picture again at once.
    struct Change {
        const char* what;
        std::function<void(Game&)> apply;
    };
    const Change changes[] = {
        {"hit points", [](Game& g) { g.hero.hitPoints = 6; }},
        {"one hit point more, past the bar's end", [](Game& g) { g.hero.hitPoints = 11; }},
        {"map code", [](Game& g) { changeMap(g.world, "02"); }},
        {"language", [](Game& g) { g.hud.language = g.hud.language == Language::english ? Language::russian : Language::english; }},
    };
    for (const Change& change : changes) {
        frame();
        paintRed();
        change.apply(*game);
        frame();
        EXPECT_NE(readWindow()[onPanel], red) << change.what;
    }
}

// A change of the layers without a change of map (a cell edited in place, the map growing)
// must reach the picture on the very next frame.
TEST_F(MapPictureFrames, ALayerChangedInPlaceIsDrawnOnTheNextFrame)
{
    startPlaying();
    frame();
    game->world.map.detail[6][7] = 10;
    expectSameFrames(2, "one detail cell changed");
    game->world.map.base[3][4] = 0;
    expectSameFrames(2, "one base cell changed");
    game->world.map.rowCount = 10;
    expectSameFrames(2, "fewer rows");
    game->world.map.rowCount = 17;
    game->world.map.columnCount = 20;
    expectSameFrames(2, "fewer columns");
}

// The game drawn into a texture of its own (as a scaled window will have it): the map is
// drawn there, the target and draw colour are left as they were.
TEST_F(MapPictureFrames, DrawsOnTheRenderersTargetAndLeavesItAndTheColourAsTheyWere)
{
    startPlaying();
    SDL_Texture* frameTexture =
        SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, windowWidth, windowHeight);
    ASSERT_NE(frameTexture, nullptr);
    TileMap& map = game->world.map;
    std::vector<Uint32> drawn[2];
    for (int pass = 0; pass < 2; ++pass) {
        map.usePicture = pass == 0;
        map.picture.drawn = false;
        ASSERT_EQ(SDL_SetRenderTarget(gRenderer, frameTexture), 0);
        SDL_SetRenderDrawColor(gRenderer, 12, 34, 56, 78);
        SDL_RenderClear(gRenderer);
        map.render();
        EXPECT_EQ(SDL_GetRenderTarget(gRenderer), frameTexture);
        Uint8 r, g, b, a;
        SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{12, 34, 56, 78}));
        drawn[pass] = readWindow();
        SDL_SetRenderTarget(gRenderer, nullptr);
    }
    EXPECT_EQ(firstDifference(drawn[0], drawn[1]), "");
    SDL_DestroyTexture(frameTexture);
}

// When the renderer reports that targets lost their contents, both pictures are drawn again.
TEST_F(MapPictureFrames, ATargetsResetDrawsThePictureAgain)
{
    startPlaying();
    frame();
    TileMap& map = game->world.map;
    ASSERT_NE(map.picture.texture, nullptr);
    ASSERT_TRUE(game->hud.picture.drawn);
    // The dummy driver's window and an X server's of 24 bits take four bytes a pixel without
    // alpha: the opaque top is kept in their format, and must be drawn again too.
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(game->window);
    if (SDL_BYTESPERPIXEL(windowFormat) == 4 && !SDL_ISPIXELFORMAT_ALPHA(windowFormat)) {
        ASSERT_NE(map.picture.opaqueTop, nullptr);
        Uint32 kept = 0;
        SDL_QueryTexture(map.picture.opaqueTop, &kept, nullptr, nullptr, nullptr);
        EXPECT_EQ(kept, windowFormat);
    }
    // What a reset leaves behind: the contents gone, here painted over in red.
    const auto paintRed = [&] {
        paintKeptPicturesRed({map.picture.texture, map.picture.opaqueTop, game->hud.picture.texture});
    };
    paintRed();
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
        expectSameFrames(2, type == SDL_RENDER_TARGETS_RESET ? "after a targets reset" : "after a device reset");
        paintRed();
    }
}

// Copying the picture gives the pixels of drawing each tile only because every tile pixel is
// opaque or fully transparent: a partly transparent one would blend twice.
TEST(TilePictures, EveryPixelIsOpaqueOrFullyTransparent)
{
    for (int n = 1; n < tileCount; ++n) {
        const std::string path = std::string(QUENDRATH_SOURCE_DIR) + "/data/img/texture/" + std::to_string(n) + ".png";
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << path;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        int partial = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                const Uint32 alpha = row[x] & 0xFF;
                partial += alpha != 0 && alpha != 0xFF ? 1 : 0;
            }
        }
        SDL_FreeSurface(rgba);
        EXPECT_EQ(partial, 0) << path;
    }
}
