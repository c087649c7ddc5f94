// What a player sees of a fight and a portal: a blow flashes the characters it hit, a fallen
// elf fades where it stood, a portal lifts a black veil off the new map. All of it is drawing:
// outside the characters' pictures (and the field, for the veil) every pixel is the frame's
// own, and the rules are untouched.
#include <algorithm>

#include "support/game_fixture.h"
#include "support/test_maps.h"

namespace {

constexpr SDL_Color grey{128, 128, 128, 255};

bool same(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool same(const std::vector<SDL_Color>& a, const std::vector<SDL_Color>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SDL_Color& x, const SDL_Color& y) { return same(x, y); });
}

int brightness(const SDL_Color& c)
{
    return c.r + c.g + c.b;
}

SDL_Rect rectOf(const Sprite& s)
{
    return SDL_Rect{s.x, s.y, s.w, s.h};
}

// The field around the fight, clear of the HUD: where the hero and the elf stand, and more.
constexpr SDL_Rect arena{200, 200, 200, 160};

class FeedbackFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
        GameOnOwnMaps::SetUp();
        tree->writeMap("01", bareField(20, 5, 4));  // 4 leads to map 03
        tree->writeMap("02", bareField());
        tree->writeMap("03", bareField());
        startPlaying();
        // Idle, and the elf standing (not chasing), its left edge on the hero's right edge:
        // in contact, neither picture moves or changes from frame to frame.
        game->hero.placeAt(280, 280);
        const Sprite hero = game->hero.rect();
        game->elfA.placeAt(hero.x + hero.w, hero.y);
        game->elfA.chasing = false;
    }

    // The frame that brings the blow: the elf one frame short of its 25th frame of contact.
    void exchange()
    {
        game->elfA.hitTimer = game->elfA.hitInterval - 1;
        frame();
    }
};

}  // namespace

TEST_F(FeedbackFrames, ABlowFlashesBothCharactersOwnPixelsForAFewFramesAndNothingElse)
{
    frame();
    const std::vector<SDL_Color> before = pixels(arena);
    exchange();
    ASSERT_EQ(game->hero.hitPoints, 9);
    ASSERT_EQ(game->elfA.hitPoints, 4);
    EXPECT_TRUE(same(pixels(arena), before)) << "the frame of the blow is drawn before it is struck";

    const SDL_Rect hero = rectOf(game->hero.rect());
    const SDL_Rect elf = rectOf(game->elfA.rect());
    int lastHeroLight = 1 << 30;
    for (int k = 0; k < flashFrames; ++k) {
        SCOPED_TRACE(k);
        frame();
        const std::vector<SDL_Color> now = pixels(arena);
        int heroLight = 0, elfLight = 0;
        for (int y = 0; y < arena.h; ++y) {
            for (int x = 0; x < arena.w; ++x) {
                const size_t i = static_cast<size_t>(y * arena.w + x);
                const SDL_Point p{arena.x + x, arena.y + y};
                const bool onHero = SDL_PointInRect(&p, &hero);
                const bool onElf = SDL_PointInRect(&p, &elf);
                if (same(before[i], grey) || (!onHero && !onElf)) {
                    // The ground between and around them, and every pixel outside both.
                    ASSERT_TRUE(same(now[i], before[i])) << "at " << p.x << ", " << p.y;
                    continue;
                }
                ASSERT_GE(brightness(now[i]), brightness(before[i])) << "at " << p.x << ", " << p.y;
                (onHero ? heroLight : elfLight) += brightness(now[i]) - brightness(before[i]);
            }
        }
        EXPECT_GT(heroLight, 0);
        EXPECT_GT(elfLight, 0);
        EXPECT_LT(heroLight, lastHeroLight) << "the flash fades";
        lastHeroLight = heroLight;
    }
    frame();
    EXPECT_TRUE(same(pixels(arena), before)) << "gone after " << flashFrames << " frames";
}

TEST_F(FeedbackFrames, ABlowThatTakesNoHitPointFlashesNothing)
{
    frame();
    const std::vector<SDL_Color> before = pixels(arena);
    frame(10);  // contact counting, no blow
    EXPECT_TRUE(same(pixels(arena), before));
    EXPECT_EQ(game->feedback.heroFlash, 0);
}

TEST_F(FeedbackFrames, AFallenElfFadesWhereItStoodOverHalfASecondAndTakesNoPart)
{
    game->elfA.hitPoints = 1;
    frame();
    const SDL_Rect elf = rectOf(game->elfA.rect());
    const auto coverage = [&] {
        int differing = 0;
        for (const SDL_Color& c : pixels(elf)) {
            differing += std::abs(c.r - grey.r) + std::abs(c.g - grey.g) + std::abs(c.b - grey.b);
        }
        return differing;
    };
    const int standing = coverage();
    ASSERT_GT(standing, 0);
    exchange();
    ASSERT_EQ(game->elfA.hitPoints, 0);
    std::vector<int> fading;
    for (int k = 0; k < fallFadeFrames; ++k) {
        frame();
        fading.push_back(coverage());
    }
    for (size_t k = 0; k < fading.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(fading[k], 0);
        EXPECT_LT(fading[k], k == 0 ? standing + 1 : fading[k - 1]) << "fading";
    }
    frame();
    EXPECT_EQ(coverage(), 0) << "gone after " << fallFadeFrames << " frames";
    // Only a picture: the fallen elf neither fights nor follows.
    EXPECT_EQ(game->hero.hitPoints, 9);
    EXPECT_EQ(game->elfA.x, elf.x);
}

TEST_F(FeedbackFrames, APortalLiftsABlackVeilOffTheNewMapAndLeavesThePanelAlone)
{
    game->elfA.placeAt(elfAStartX, elfAStartY);
    game->hero.placeAt(20 * 32 + 16, 5 * 32 + 16);
    frame();
    // The panel's left half: the life bar and the hit points, which the warp leaves alone.
    const SDL_Rect lifeSide{0, 544, 400, 56};
    const std::vector<SDL_Color> panel = pixels(lifeSide);
    keyDown(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->world.code.is("03"));
    EXPECT_TRUE(same(pixel(5, 5), grey)) << "the frame of the warp shows the map as it was";
    int last = -1;
    for (int k = 0; k < veilFrames; ++k) {
        SCOPED_TRACE(k);
        frame();
        const SDL_Color corner = pixel(5, 5);
        EXPECT_LT(corner.r, grey.r) << "under the veil";
        if (k == 0) {
            EXPECT_TRUE(same(corner, SDL_Color{0, 0, 0, 255})) << "black on the first frame of the new map";
        }
        EXPECT_GT(corner.r, last) << "lifting";
        last = corner.r;
        EXPECT_TRUE(same(pixels(lifeSide), panel)) << "the panel is not veiled";
    }
    frame();
    EXPECT_TRUE(same(pixel(5, 5), grey)) << "lifted after " << veilFrames << " frames";
    EXPECT_TRUE(same(pixel(400, 543), grey));
}

TEST_F(FeedbackFrames, EachBlowFallPortalAndDefeatPlaysItsOwnSound)
{
    const auto played = [&](PlaySound sound) { return game->audio.soundsPlayed[static_cast<size_t>(sound)]; };
    frame(5);
    EXPECT_EQ(played(PlaySound::heroHit) + played(PlaySound::elfHit), 0) << "contact alone is silent";
    exchange();
    EXPECT_EQ(played(PlaySound::heroHit), 1);
    EXPECT_EQ(played(PlaySound::elfHit), 1);
    EXPECT_EQ(played(PlaySound::elfFall), 0);

    game->elfA.hitPoints = 1;
    exchange();
    EXPECT_EQ(played(PlaySound::elfFall), 1);
    EXPECT_EQ(played(PlaySound::defeat), 0);

    // The last hit point: the hero's blow and the defeat in the same frame.
    game->elfA.hitPoints = 3;
    game->hero.hitPoints = 1;
    exchange();
    ASSERT_TRUE(game->state.gameOver());
    EXPECT_EQ(played(PlaySound::heroHit), 3);
    EXPECT_EQ(played(PlaySound::defeat), 1);
    frame(5);
    EXPECT_EQ(played(PlaySound::defeat), 1) << "once, not on every frame of the screen";

    keyDown(SDLK_SPACE);
    frame();
    keyUp(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->state.playing());
    game->hero.placeAt(20 * 32 + 16, 5 * 32 + 16);
    frame();
    keyDown(SDLK_SPACE);
    frame();
    ASSERT_TRUE(game->world.code.is("03"));
    EXPECT_EQ(played(PlaySound::portal), 1);
}
