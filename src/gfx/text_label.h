#pragma once
#include <string>

#include "gfx/sprite.h"

struct SDL_Renderer;

// A sprite whose texture is rendered from a text with the game's one font. The owner sets x
// and y; w and h are the size of the last rendered text. Texts are cp1251 byte strings.
struct TextLabel {
    Sprite sprite;
    // The letters' colour; black, as every label of the game was. Set before the text.
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    // The text the texture shows, and the renderer it was made with.
    std::string renderedText;
    unsigned renderedColour = 0;
    SDL_Renderer* renderedWith = nullptr;

    // Renders the text, opening and closing the font; the same text again on the same renderer
    // keeps the texture it has, which is what the HUD's two labels do on most frames.
    void setText(const std::string& text);
    void draw() const { sprite.draw(); }
};

// A label, not yet rendered, whose letters come out in this colour.
inline TextLabel labelInColour(unsigned char red, unsigned char green, unsigned char blue)
{
    TextLabel label;
    label.red = red;
    label.green = green;
    label.blue = blue;
    return label;
}

// Draws `letters` where they stand over `edge`, the same text in another colour laid one
// pixel around them on every side, so the letters read on any ground. `edge` takes the
// letters' text (rendered again only when it changes).
void drawOutlined(const TextLabel& letters, TextLabel& edge);

// Forgets the font file read by the first label update, so that a game started afterwards
// (a test's next data folder) reads it again. Called at shutdown.
void forgetGameFont();

// The font file and size every label uses.
inline constexpr const char* gameFontPath = "data/ttf/LC.ttf";
inline constexpr int gameFontSize = 16;
