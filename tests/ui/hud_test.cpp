// The bottom panel, its life bar and labels, and the inventory overlay.
#include <SDL_image.h>

#include <vector>

#include "play/hud_step.h"
#include "support/game_fixture.h"

namespace {

// A pixel of a picture file as it is stored.
SDL_Color pictureColour(const char* path, int x, int y)
{
    SDL_Surface* loaded = IMG_Load(path);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A picture that
    // does not load fails the test here, and the return below hands back a zeroed colour instead
    // of going on with a null surface.
    EXPECT_NE(loaded, nullptr) << path;
    SDL_Color colour{};
    if (loaded == nullptr) {
        return colour;
    }
    // RGBA32 puts the bytes in the order r, g, b, a on any machine and whatever the file's own
    // format, so the indexing by 4 * x below holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are pitch bytes apart, which can be more than 4 * width. Nothing checks x and y, so
    // they must lie inside the picture.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    colour = SDL_Color{row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
    SDL_FreeSurface(rgba);
    return colour;
}

// Alpha is left out. Where a screen pixel is checked against a picture that may have clear parts,
// the test first requires alpha 255, since a translucent pixel would be blended with what lies
// under it.
bool sameColour(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class HudFrames : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        startPlaying();
    }

    // The HUD alone, drawn over a cleared screen, read along a row through the life bar.
    std::vector<SDL_Color> lifeBarRow()
    {
        // The same grey goes under every drawing, so two rows can differ only by what drawHud put
        // there.
        SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
        SDL_RenderClear(gRenderer);
        drawHud(*game);
        std::vector<SDL_Color> row;
        // Starts at 0, not at barX, so that an index into the row is also the screen's x.
        for (int x = 0; x < barEnd; ++x) {
            row.push_back(pixel(x, barY));
        }
        return row;
    }

    // Pixels of a label's rectangle as drawn at its place.
    std::vector<SDL_Color> labelPixels(const TextLabel& label)
    {
        // Letter edges blend with the ground, so both labels of a comparison need the same one.
        // Pixels come row by row: for labels of equal place and size, equal indexes mean the same
        // screen pixel.
        SDL_SetRenderDrawColor(gRenderer, 128, 128, 128, 0);
        SDL_RenderClear(gRenderer);
        label.draw();
        std::vector<SDL_Color> pixels;
        for (int y = label.sprite.y; y < label.sprite.y + label.sprite.h; ++y) {
            for (int x = label.sprite.x; x < label.sprite.x + label.sprite.w; ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        return pixels;
    }

    static constexpr int barX = 18;
    static constexpr int barY = 582;  // inside the bar's 8 rows from y 578
    // One past the last x read. A full bar covers x 18 to 117, so 22 pixels beyond it are checked
    // too.
    static constexpr int barEnd = 140;
};

}  // namespace

TEST(HudTexts, HitPointTextIsTheNumberOutOfTen)
{
    // The text shows the number as it is, even below zero, while the bar's width stops at 0.
    const std::pair<int, const char*> cases[] = {{7, "HP: 7/10"}, {10, "HP: 10/10"}, {0, "HP: 0/10"}, {-3, "HP: -3/10"}};
    for (const auto& [hitPoints, text] : cases) {
        EXPECT_EQ(hpText(hitPoints), text);
    }
}

TEST(HudTexts, MapLabelReachesTheFontAsFiveCp1251LettersColonSpaceAndTheCode)
{
    const std::string text = mapLabelText("02");
    ASSERT_EQ(text.size(), 9u);
    for (int i = 0; i < 5; ++i) {
        // Plain char may be signed, and then 0xCA would read as a negative number and fail the
        // range check.
        const auto byte = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        EXPECT_GE(byte, 0xC0) << i;
        EXPECT_LE(byte, 0xFF) << i;
    }
    // К а р т а in Windows-1251.
    EXPECT_EQ(text.substr(0, 5), "\xCA\xE0\xF0\xF2\xE0");
    EXPECT_EQ(text.substr(5), ": 02");
    EXPECT_EQ(mapLabelText("01").substr(5), ": 01");
}

TEST(HudTexts, LifeBarIsTenPixelsAHitPoint)
{
    const std::pair<int, int> cases[] = {{10, 100}, {3, 30}, {1, 10}, {0, 0}, {-2, 0}};
    for (const auto& [hitPoints, width] : cases) {
        EXPECT_EQ(lifeBarWidth(hitPoints), width) << hitPoints;
    }
}

TEST_F(HudFrames, TheLifeBarCoversTenPixelsAHitPointAndNothingAtZero)
{
    // The same HUD without the bar's picture: what the screen shows where no bar is drawn.
    SDL_Texture* const bar = game->hud.lifeBar.texture;
    // The pointer is kept in bar and put back before the loop; otherwise the rows below would be
    // compared with no bar drawn in either.
    game->hud.lifeBar.texture = nullptr;
    game->hero.hitPoints = 10;
    const auto noBar = lifeBarRow();
    game->hud.lifeBar.texture = bar;

    for (const int hitPoints : {10, 3, 0}) {
        SCOPED_TRACE(hitPoints);
        game->hero.hitPoints = hitPoints;
        const auto row = lifeBarRow();
        // Read after lifeBarRow, because its drawHud call is what brings the width up to date with
        // the hit points.
        EXPECT_EQ(game->hud.lifeBar.w, hitPoints * 10);
        for (int x = 0; x < barEnd; ++x) {
            // With 3 hit points x 18 to 47 must differ from the bare HUD and the rest must match
            // it; with 0 the whole row must match.
            const bool inBar = x >= barX && x < barX + hitPoints * 10;
            if (inBar) {
                EXPECT_FALSE(sameColour(row[x], noBar[x])) << "x " << x << " should show the bar";
            } else {
                EXPECT_TRUE(sameColour(row[x], noBar[x])) << "x " << x << ": " << describe(row[x]);
            }
        }
    }
}

TEST_F(HudFrames, LabelsShowTheHitPointsAndTheMapOfThisFrame)
{
    game->hero.hitPoints = 7;
    changeMap(game->world, "02");
    frame();
    // The frame runs the game as well as drawing it. Had it changed the hit points, the expected
    // text below would be wrong.
    ASSERT_EQ(game->hero.hitPoints, 7);
    EXPECT_EQ(game->hud.hpLabel.sprite.x, 20);
    EXPECT_EQ(game->hud.hpLabel.sprite.y, 554);
    EXPECT_EQ(game->hud.mapLabel.sprite.x, 680);
    EXPECT_EQ(game->hud.mapLabel.sprite.y, 554);

    struct Case {
        const TextLabel* label;
        std::string expected;
        std::string wrong;  // a text the label must not show
    };
    const Case cases[] = {
        {&game->hud.hpLabel, "HP: 7/10", "HP: 10/10"},
        // The UTF-8 spelling is ten bytes of other characters: the font must get cp1251.
        {&game->hud.mapLabel, "\xCA\xE0\xF0\xF2\xE0: 02", "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0: 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const TextLabel& shown = *c.label;
        TextLabel expected;
        // Only the expected label needs a place, since it is drawn and compared pixel by pixel.
        // The wrong one gives just its width.
        expected.sprite.x = shown.sprite.x;
        expected.sprite.y = shown.sprite.y;
        expected.setText(c.expected);
        TextLabel wrong;
        wrong.setText(c.wrong);
        // Two labels that both failed to render would have equal sizes and no differing pixels;
        // this keeps them from passing.
        ASSERT_GT(expected.sprite.w, 0);
        EXPECT_EQ(shown.sprite.w, expected.sprite.w);
        EXPECT_EQ(shown.sprite.h, expected.sprite.h);
        EXPECT_NE(shown.sprite.w, wrong.sprite.w);
        const auto shownPixels = labelPixels(shown);
        const auto expectedPixels = labelPixels(expected);
        ASSERT_EQ(shownPixels.size(), expectedPixels.size());
        int differing = 0;
        int dark = 0;
        for (size_t i = 0; i < shownPixels.size(); ++i) {
            differing += sameColour(shownPixels[i], expectedPixels[i]) ? 0 : 1;
            // Matching pixels alone would also fit two blank labels. The ground is 128 grey, so a
            // pixel under 40 in all three channels has to come from the letters.
            dark += shownPixels[i].r < 40 && shownPixels[i].g < 40 && shownPixels[i].b < 40 ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(dark, 10) << "dark letters";
        // These textures were made by this test's own labels; the shown label's texture stays with
        // the game.
        SDL_DestroyTexture(expected.sprite.texture);
        SDL_DestroyTexture(wrong.sprite.texture);
    }
}

TEST_F(HudFrames, TheHudFollowsTheHitPointsInEveryKindOfPlayingFrame)
{
    struct Case {
        const char* name;
        bool inventoryOpen;
        bool paused;
        int hitPoints;
    };
    // Each case has its own hit points, so a bar still as wide as in the case before fails.
    const Case cases[] = {
        {"world step", false, false, 6}, {"inventory", true, false, 4}, {"pause menu", false, true, 2}, {"both", true, true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->state.inventoryOpen = c.inventoryOpen;
        game->state.paused = c.paused;
        game->hero.hitPoints = c.hitPoints;
        frame();
        EXPECT_EQ(game->hud.lifeBar.w, c.hitPoints * 10);
        TextLabel expected;
        expected.setText(hpText(c.hitPoints));
        EXPECT_EQ(game->hud.hpLabel.sprite.w, expected.sprite.w);
        SDL_DestroyTexture(expected.sprite.texture);
        // The panel is on screen at the bottom.
        EXPECT_TRUE(sameColour(pixel(400, 598), pictureColour("data/img/interface.png", 400, 54)));
    }
}

TEST_F(HudFrames, TheInventoryGridLiesOnItsPanelFromOneHundredThreeHundredRowsOutermost)
{
    keyDown(SDLK_TAB);
    frame();
    ASSERT_TRUE(game->state.inventoryOpen);
    const Sprite& cell = game->hud.inventoryGrid.cell;
    ASSERT_GT(cell.w, 0);
    ASSERT_GT(cell.h, 0);
    // The cell is left where the last of the 40 was drawn.
    EXPECT_EQ(cell.x, 100 + 9 * cell.w);
    EXPECT_EQ(cell.y, 300 + 3 * cell.h);

    const SDL_Color cellCentre = pictureColour("data/img/cell.png", cell.w / 2, cell.h / 2);
    ASSERT_EQ(cellCentre.a, 255);
    // The four corner cells and one from the middle.
    const std::pair<int, int> cells[] = {{0, 0}, {9, 0}, {0, 3}, {9, 3}, {4, 2}};
    for (const auto& [column, row] : cells) {
        const SDL_Color shown = pixel(100 + column * cell.w + cell.w / 2, 300 + row * cell.h + cell.h / 2);
        EXPECT_TRUE(sameColour(shown, cellCentre)) << column << ", " << row << ": " << describe(shown);
    }
    // Just outside the grid, and where elf A stands: the panel, and no elf over it.
    const Sprite& panel = game->hud.inventoryPanel;
    // The first pixels beyond the left, right, top and bottom of the grid, then the middle of elf
    // A, where the panel must cover him.
    const std::pair<int, int> panelPoints[] = {{99, 350}, {100 + 10 * cell.w, 350}, {300, 299}, {300, 300 + 4 * cell.h},
                                               {game->elfA.x + game->elfA.rect().w / 2, game->elfA.y + game->elfA.rect().h / 2}};
    for (const auto& [x, y] : panelPoints) {
        // From screen to picture by taking off the panel's corner: with the panel at 50, 47 the
        // point 99, 350 is the picture's pixel 49, 303.
        const SDL_Color expected = pictureColour("data/img/inv.png", x - panel.x, y - panel.y);
        ASSERT_EQ(expected.a, 255) << x << ", " << y;
        const SDL_Color shown = pixel(x, y);
        EXPECT_TRUE(sameColour(shown, expected)) << x << ", " << y << ": " << describe(shown) << " vs " << describe(expected);
    }
    // The loop above takes the corner from the sprite itself and would follow the panel anywhere,
    // so its place is pinned here.
    EXPECT_EQ(panel.x, 50);
    EXPECT_EQ(panel.y, 47);
}
