#include "support/game_fixture.h"

#include <vector>

#include "gfx/text_label.h"

class TextLabelFrames : public GameFixture {};

TEST_F(TextLabelFrames, SameTextTwiceKeepsItsSizeAndDrawsOpaqueBlack)
{
    startGame();
    TextLabel label;
    label.setText("HP: 10/10");
    const int w = label.sprite.w;
    const int h = label.sprite.h;
    ASSERT_GT(w, 0);
    label.setText("HP: 10/10");
    EXPECT_EQ(label.sprite.w, w);
    EXPECT_EQ(label.sprite.h, h);
    ASSERT_NE(label.sprite.texture, nullptr);

    // On a white window the darkest pixel of the text is full black: the glyphs are opaque.
    SDL_SetRenderDrawColor(gRenderer, 255, 255, 255, 255);
    SDL_RenderClear(gRenderer);
    label.sprite.x = 10;
    label.sprite.y = 10;
    label.draw();
    int darkest = 255 * 3;
    for (int y = 10; y < 10 + h; ++y) {
        for (int x = 10; x < 10 + w; ++x) {
            const SDL_Color c = pixel(x, y);
            darkest = std::min(darkest, c.r + c.g + c.b);
        }
    }
    EXPECT_EQ(darkest, 0);
}

TEST_F(TextLabelFrames, CyrillicBytesRenderAsLettersOfTheirOwn)
{
    startGame();
    // Each cp1251 letter must come out as a glyph, not as the font's missing-glyph box: two
    // different letters give different widths or shapes, and none is empty.
    TextLabel a;
    TextLabel b;
    a.setText("\xCA");  // К
    b.setText("\xE0");  // а
    EXPECT_GT(a.sprite.w, 0);
    EXPECT_GT(b.sprite.w, 0);
    EXPECT_NE(a.sprite.w, b.sprite.w);
}

namespace {

std::vector<Uint32> labelPixels(const TextLabel& label)
{
    const SDL_Rect area{label.sprite.x, label.sprite.y, label.sprite.w, label.sprite.h};
    SDL_SetRenderDrawColor(gRenderer, 200, 180, 160, 255);
    SDL_RenderClear(gRenderer);
    label.draw();
    std::vector<Uint32> pixels(static_cast<size_t>(area.w * area.h));
    SDL_RenderReadPixels(gRenderer, &area, SDL_PIXELFORMAT_RGBA8888, pixels.data(), area.w * 4);
    return pixels;
}

}  // namespace

// The HUD sets both labels every frame; an unchanged text keeps its texture, and what it
// draws is what a label rendering that text afresh draws. A new text renders anew.
TEST_F(TextLabelFrames, AnUnchangedTextKeepsItsTextureAndItsPixels)
{
    startGame();
    TextLabel kept;
    kept.setText("HP: 7/10");
    SDL_Texture* const first = kept.sprite.texture;
    ASSERT_NE(first, nullptr);
    kept.setText("HP: 7/10");
    EXPECT_EQ(kept.sprite.texture, first);

    TextLabel fresh;
    fresh.setText("HP: 7/10");
    kept.sprite.x = fresh.sprite.x = 30;
    kept.sprite.y = fresh.sprite.y = 40;
    EXPECT_EQ(labelPixels(kept), labelPixels(fresh));

    kept.setText("HP: 6/10");
    TextLabel other;
    other.setText("HP: 6/10");
    other.sprite.x = 30;
    other.sprite.y = 40;
    EXPECT_EQ(labelPixels(kept), labelPixels(other));
    EXPECT_NE(labelPixels(kept), labelPixels(fresh));
}
