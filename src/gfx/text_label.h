#pragma once
#include <string>

#include "gfx/sprite.h"

struct SDL_Renderer;

// How a label's bytes are meant: the game's own texts are cp1251; paths and other text from
// outside the game (a folder's name, a Windows user's name) are UTF-8.
enum class TextCoding { cp1251, utf8 };

// A sprite whose texture is rendered from a text with the game's one font. The owner sets x
// and y; w and h are the size of the last rendered text. Texts are cp1251 byte strings unless
// set as UTF-8.
struct TextLabel {
    Sprite sprite;
    // The letters' colour; black, as every label of the game was. Set before the text.
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    // The text the texture shows, and the renderer it was made with.
    std::string renderedText;
    TextCoding renderedCoding = TextCoding::cp1251;
    unsigned renderedColour = 0;
    SDL_Renderer* renderedWith = nullptr;

    // Renders the text with the game font (opened by the first label, closed at shutdown); the same text again on the same renderer
    // keeps the texture it has, which is what the HUD's two labels do on most frames.
    void setText(const std::string& text, TextCoding coding = TextCoding::cp1251);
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

// A line of UTF-8 as the game's font draws it, in UTF-8 still: the font keeps the code points
// U+0080..U+00FF for the cp1251 letters, and the Latin-1 letters those code points stand for
// elsewhere (the ë of Zoë) at U+E080..U+E0FF. A byte that is no part of UTF-8, and a control
// character, becomes '?'; so does a character `hasGlyph` says the font lacks, when it is given.
std::string utf8ForGameFont(const std::string& text, bool (*hasGlyph)(unsigned code) = nullptr);

// Closes the font the first label update opened and forgets its file, so that a game started
// afterwards (a test's next data folder) reads it again. Called at shutdown, before the font
// layer itself is shut down.
void forgetGameFont();

// The font file and size every label uses.
inline constexpr const char* gameFontPath = "data/ttf/LC.ttf";
inline constexpr int gameFontSize = 16;
