#include "support/game_fixture.h"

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
