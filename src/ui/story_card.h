#pragma once
#include <array>
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"

// The parchment card of the story: the intro at New game and the ending. A title, lines of
// text, the figures of the ending as label and value in two columns, and the hint at the
// bottom. The ending's lies over the world veiled in the night's blue; the intro's, shorter,
// over the field as the frozen world dims it, above the HUD.
struct StoryCard {
    int height = 480;    // of 480: a shorter card keeps the parchment's edges and drops its middle
    int centreY = 300;
    bool veiled = true;  // the night's veil over the whole picture first
    Sprite panel;
    TextLabel title;
    std::array<TextLabel, 8> lines;
    std::array<TextLabel, 4> figureNames;
    std::array<TextLabel, 4> figureValues;
    TextLabel hint;
    bool loaded = false;
};

// One figure of the ending: what it counts and its value, both in the font's bytes.
struct StoryFigure {
    std::string name;
    std::string value;
};

// A card `height` tall centred on `centreY`, drawn without the night's veil.
inline StoryCard unveiledStoryCard(int height, int centreY)
{
    StoryCard card;
    card.height = height;
    card.centreY = centreY;
    card.veiled = false;
    return card;
}

// The card's picture, once (the help's parchment panel). Given the help's panel already made,
// its picture is shared instead of read a second time.
void loadStoryCard(StoryCard& card, const Sprite& parchment = Sprite{});
// Veils what is drawn so far, then the card with these texts; labels are rendered again only
// when their text changes.
void drawStoryCard(StoryCard& card, const std::string& title, const std::vector<std::string>& lines,
                   const std::vector<StoryFigure>& figures, const std::string& hint);
