// Game over and restart through the real frame, on the real maps.
#include <vector>

#include "play/elf_step.h"
#include "support/game_fixture.h"

namespace {

class GameOver : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startPlaying();
    }

    // The hero's centre on the elf's corner: the rectangles overlap whatever the pictures' sizes.
    void heroOnto(const Monster& elf) { game->hero.placeAt(elf.x, elf.y); }

    // The next frame of contact is the elf's 25th.
    void oneFrameFromABlow(Monster& elf)
    {
        heroOnto(elf);
        elf.hitTimer = elf.hitInterval - 1;
    }

    // Hero and elf A one blow from the end; the next frame is the trigger frame.
    void lastHitPointAtElfA()
    {
        game->hero.hitPoints = 1;
        oneFrameFromABlow(game->elfA);
    }

    struct Point {
        int x;
        int y;
    };
    static std::vector<Point> samplePoints()
    {
        std::vector<Point> points;
        for (int y = 4; y < 600; y += 37) {
            for (int x = 3; x < 800; x += 41) {
                points.push_back({x, y});
            }
        }
        points.push_back({lifeBarSampleX, 582});
        points.push_back({700, 560});
        return points;
    }
    static constexpr int lifeBarSampleX = 30;

    std::vector<SDL_Color> screen()
    {
        std::vector<SDL_Color> colours;
        for (const Point& p : samplePoints()) {
            colours.push_back(pixel(p.x, p.y));
        }
        return colours;
    }

    // What a game-over screen shows: the map, the panel over it, the picture, the hint to start
    // again (which names the bound key), and Load under it (greyed: these games have no save).
    // Nothing of the hero, the elves, the life
    // bar or the labels.
    std::vector<SDL_Color> gameOverScreen()
    {
        SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
        SDL_RenderClear(gRenderer);
        game->world.map.render();
        game->hud.hudPanel.draw();
        game->gameOverPicture.draw();
        drawOutlined(game->gameOverHint, game->gameOverHintEdge);
        Sprite load = game->menu.loadButtonOff;
        load.x = buttonLeft(game->menu.highlight);
        load.y = gameOverLoadY;
        load.draw();
        return screen();
    }

    static bool same(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b, std::string& where)
    {
        const auto points = samplePoints();
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) {
                where = "(" + std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + "): " +
                        describe(a[i]) + " vs " + describe(b[i]);
                return false;
            }
        }
        return true;
    }
};

}  // namespace

TEST_F(GameOver, DefeatingBothElvesFromTheStartEndsTheGameInTheFrameOfTheLastBlow)
{
    ASSERT_EQ(game->hero.hitPoints, 10);
    heroOnto(game->elfA);
    int frames = 0;
    while (game->elfA.alive() && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(game->hero.hitPoints, 5);
    EXPECT_TRUE(game->state.playing());

    changeMap(game->world, "02");
    heroOnto(game->elfB);
    frames = 0;
    while (game->hero.hitPoints > 0 && frames < 200) {
        const bool wasPlaying = game->state.playing();
        ASSERT_TRUE(wasPlaying) << "the game ended before the last blow";
        EXPECT_EQ(game->hud.lifeBar.w, 10 * game->hero.hitPoints);
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(game->elfB.hitPoints, 0);
    EXPECT_TRUE(game->state.gameOver());
    EXPECT_FALSE(game->state.playing());

    // The HUD of that frame was drawn with 0 hit points, then the game-over step over it.
    EXPECT_EQ(game->hud.lifeBar.w, 0);
    TextLabel expected;
    expected.setText("HP: 0/10");
    EXPECT_EQ(game->hud.hpLabel.sprite.w, expected.sprite.w);
    const auto shown = screen();
    std::string where;
    EXPECT_TRUE(same(shown, gameOverScreen(), where)) << where;
}

TEST_F(GameOver, TheScreenStaysUntilSpaceWhichRestartsInTheFrameThatHandlesIt)
{
    lastHitPointAtElfA();
    frame();
    ASSERT_TRUE(game->state.gameOver());
    frame(30);
    EXPECT_TRUE(game->state.gameOver());
    EXPECT_FALSE(game->state.playing());
    EXPECT_EQ(game->hero.hitPoints, 0);
    const auto shown = screen();
    std::string where;
    EXPECT_TRUE(same(shown, gameOverScreen(), where)) << where;

    keyDown(SDLK_SPACE);
    frame();
    EXPECT_FALSE(game->state.gameOver());
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->hero.hitPoints, 10);
    EXPECT_FALSE(game->input.live(Action::space));
}

TEST_F(GameOver, RestartWritesEveryValueOfANewGameAndLeavesTheRestAlone)
{
    // Moved from their places so that the restart has something to put back.
    game->elfA.placeAt(400, 120);
    game->elfB.placeAt(10, 20);
    game->elfB.hitPoints = 2;
    game->elfB.hitTimer = 7;
    game->elfA.hitPoints = 3;
    lastHitPointAtElfA();
    game->elfA.chasing = true;
    game->elfB.chasing = true;
    game->state.routeOverlay = true;
    frame();
    ASSERT_TRUE(game->state.gameOver());

    // Values a restart must not touch, given on the game-over screen.
    game->route = "1234";
    game->markerX = 123;
    game->markerY = 45;
    game->markerPlaced = true;
    game->lastClick = LastClick{true, Cell{1, 2}, Cell{3, 4}};
    game->hero.pathX = {1, 2, 3};
    game->hero.pathY = {4, 5, 6};
    game->hero.lineStep = 2;
    game->hero.routeIndex = 3;
    game->hero.facing = facingRight;
    game->input.of(Action::click).held = true;  // a press nobody has used
    game->input.of(Action::click).used = false;
    game->elfA.animation.tick = 4;
    game->elfA.animation.frame = 6;
    game->elfB.animation.tick = 2;
    game->elfB.animation.frame = 3;
    const int warpTick = game->warpAnimation.tick;
    const int warpFrame = game->warpAnimation.frame;
    // The map in memory differs from its file: the restart reads the file again.
    const int firstBase = game->world.map.base[0][0];
    game->world.map.base[0][0] = firstBase + 1;
    game->world.map.logic[9][9] = 1;
    game->world.navGrid.rebuild(game->world.map);
    ASSERT_EQ(game->world.navGrid.at(9, 9), 1);

    keyDown(SDLK_SPACE);
    frame();

    // The restart's own values.
    EXPECT_EQ(game->world.code.text(), "01");
    EXPECT_EQ(game->world.map.base[0][0], firstBase);
    EXPECT_EQ(game->world.map.logic[9][9], 0);
    EXPECT_EQ(game->world.navGrid.at(9, 9), 0);
    EXPECT_EQ(game->hero.hitPoints, 10);
    for (const Animation* walk : {&game->hero.walkLeft, &game->hero.walkRight, &game->hero.walkDown, &game->hero.walkUp}) {
        ASSERT_FALSE(walk->frames.empty());
        const Sprite& first = walk->frames[0];
        EXPECT_EQ(first.x + first.w / 2, 300);
        EXPECT_EQ(first.y + first.h / 2, 300);
    }
    EXPECT_EQ(game->hero.facing, facingIdle);
    for (const Monster* elf : {&game->elfA, &game->elfB}) {
        EXPECT_EQ(elf->hitPoints, 5);
        EXPECT_EQ(elf->hitTimer, 0);
    }
    expectElfAt(game->elfA, 75, 440);
    expectElfAt(game->elfB, 200, 200);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.gameOver());
    EXPECT_FALSE(game->input.live(Action::space));

    // Everything else as it was.
    EXPECT_FALSE(game->state.paused);
    EXPECT_FALSE(game->state.inventoryOpen);
    EXPECT_TRUE(game->state.routeOverlay);
    EXPECT_TRUE(game->state.running);
    EXPECT_FALSE(game->state.inTitle());
    EXPECT_TRUE(game->input.live(Action::click));
    EXPECT_EQ(game->route, "1234");
    EXPECT_EQ(game->markerX, 123);
    EXPECT_EQ(game->markerY, 45);
    EXPECT_TRUE(game->markerPlaced);
    EXPECT_TRUE(game->lastClick.made);
    EXPECT_EQ(game->lastClick.heroCell, (Cell{1, 2}));
    EXPECT_EQ(game->lastClick.pointerCell, (Cell{3, 4}));
    EXPECT_EQ(game->hero.pathX, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->hero.pathY, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(game->hero.lineStep, 2);
    EXPECT_EQ(game->hero.routeIndex, 3);
    EXPECT_TRUE(game->elfA.chasing);
    EXPECT_TRUE(game->elfB.chasing);
    EXPECT_EQ(game->elfA.animation.tick, 4);
    EXPECT_EQ(game->elfA.animation.frame, 6);
    EXPECT_EQ(game->elfB.animation.tick, 2);
    EXPECT_EQ(game->elfB.animation.frame, 3);
    EXPECT_EQ(game->warpAnimation.tick, warpTick);
    EXPECT_EQ(game->warpAnimation.frame, warpFrame);
}

TEST_F(GameOver, AGameOverOnMapTwoRestartsOnMapOneWithElfBWaitingAtItsPlace)
{
    changeMap(game->world, "02");
    game->hero.hitPoints = 1;
    game->elfB.hitPoints = 1;  // beaten in the same blow: it must come back too
    oneFrameFromABlow(game->elfB);
    frame();
    ASSERT_TRUE(game->state.gameOver());
    ASSERT_EQ(game->elfB.hitPoints, 0);
    ASSERT_EQ(game->world.code.text(), "02");

    keyDown(SDLK_SPACE);
    frame();
    EXPECT_EQ(game->world.code.text(), "01");
    EXPECT_EQ(activeElf(*game), &game->elfA);
    EXPECT_EQ(game->elfB.hitPoints, 5);

    // The hero at (300, 300) is within elf B's reach, yet elf B is on another map and waits.
    frame(20);
    EXPECT_TRUE(game->state.playing());
    EXPECT_EQ(game->elfB.x, 200);
    EXPECT_EQ(game->elfB.y, 200);
    EXPECT_EQ(game->elfB.hitPoints, 5);
    EXPECT_EQ(game->hero.hitPoints, 10);
    // And the hero stands idle until a new click.
    EXPECT_EQ(game->hero.facing, facingIdle);
    EXPECT_EQ(game->hero.centreX(), 300);
    EXPECT_EQ(game->hero.centreY(), 300);
}

TEST_F(GameOver, SpaceHeldWhenTheLastHitPointGoesRestartsInTheSameFrame)
{
    lastHitPointAtElfA();
    keyDown(SDLK_SPACE);  // held from before the blow
    frame();
    EXPECT_EQ(game->hero.hitPoints, 10);
    EXPECT_TRUE(game->state.playing());
    EXPECT_FALSE(game->state.gameOver());
    EXPECT_FALSE(game->input.live(Action::space));
    // The picture was on screen for that one frame.
    const auto shown = screen();
    std::string where;
    EXPECT_TRUE(same(shown, gameOverScreen(), where)) << where;

    frame();
    const auto next = screen();
    EXPECT_FALSE(same(next, gameOverScreen(), where)) << "the next frame is an ordinary playing frame";
}

TEST_F(GameOver, HitPointsBelowZeroDoNotEndTheGame)
{
    // Only a save file can bring these; the hero stands out of both elves' reach.
    for (const int hitPoints : {-1, -3}) {
        SCOPED_TRACE(hitPoints);
        game->hero.hitPoints = hitPoints;
        frame(3);
        EXPECT_TRUE(game->state.playing());
        EXPECT_FALSE(game->state.gameOver());
        EXPECT_EQ(game->hero.hitPoints, hitPoints);
    }
}

TEST_F(GameOver, TabIEscapeAndTDoNothingOnTheGameOverScreen)
{
    lastHitPointAtElfA();
    frame();
    ASSERT_TRUE(game->state.gameOver());
    for (const SDL_Keycode key : {SDLK_TAB, SDLK_i, SDLK_ESCAPE, SDLK_t}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        keyDown(key);
        frame();
        keyUp(key);
        frame();
        EXPECT_FALSE(game->state.inventoryOpen);
        EXPECT_FALSE(game->state.paused);
        EXPECT_FALSE(game->state.routeOverlay);
        EXPECT_TRUE(game->state.gameOver());
        EXPECT_FALSE(game->state.playing());
    }
    keyDown(SDLK_SPACE);
    frame();
    EXPECT_TRUE(game->state.playing());
    // The world step runs again at once: nothing was left open.
    game->elfA.placeAt(game->hero.rect().x - 100, game->hero.rect().y);
    frame();
    EXPECT_EQ(game->elfA.x, game->hero.rect().x - 99);
}
