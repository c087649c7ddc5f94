#pragma once
#include <string>

#include "gfx/sprite.h"

// A sprite whose texture is rendered from a text with the game's one font. The owner sets x
// and y; w and h are the size of the last rendered text. Texts are cp1251 byte strings.
struct TextLabel {
    Sprite sprite;

    // Re-renders on every call, even with an unchanged text, opening and closing the font
    // each time; the HUD pays this twice a frame and that cost is accepted.
    void setText(const std::string& text);
    void draw() const { sprite.draw(); }
};

// The font file and size every label uses.
inline constexpr const char* gameFontPath = "data/ttf/LC.ttf";
inline constexpr int gameFontSize = 16;
