#include "ui/story_card.h"

#include <SDL.h>

#include <algorithm>

#include "gfx/renderer.h"

namespace {

constexpr int cardWidth = 640;
constexpr int cardHeight = 480;
constexpr int lineTop = 80;      // the first line's top, from the card's
constexpr int linePitch = 26;
constexpr int figureGap = 18;    // between the last line and the figures
constexpr int figureNameLeft = 150;
constexpr int figureValueLeft = 400;

void veil()
{
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(gRenderer, &mode);
    SDL_SetRenderDrawBlendMode(gRenderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(gRenderer, 0x22, 0x20, 0x34, 200);
    SDL_RenderFillRect(gRenderer, nullptr);
    // The frame's draw colour is the next frame's clear colour: it is put back.
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(gRenderer, mode);
}

// The parchment at its own scale: a card shorter than the picture takes the picture's top
// and its bottom edge, so the frame and the rule under the title are not squeezed.
void drawPanel(const Sprite& panel)
{
    if (panel.h >= cardHeight || gRenderer == nullptr || panel.texture == nullptr) {
        panel.draw();
        return;
    }
    constexpr int bottomEdge = 24;
    const SDL_Rect topFrom{0, 0, cardWidth, panel.h - bottomEdge};
    const SDL_Rect topTo{panel.x, panel.y, panel.w, panel.h - bottomEdge};
    const SDL_Rect bottomFrom{0, cardHeight - bottomEdge, cardWidth, bottomEdge};
    const SDL_Rect bottomTo{panel.x, panel.y + panel.h - bottomEdge, panel.w, bottomEdge};
    SDL_RenderCopy(gRenderer, panel.texture, &topFrom, &topTo);
    SDL_RenderCopy(gRenderer, panel.texture, &bottomFrom, &bottomTo);
}

void centred(TextLabel& label, const std::string& text, int y)
{
    label.setText(text);
    label.sprite.x = 400 - label.sprite.w / 2;
    label.sprite.y = y;
    label.draw();
}

}  // namespace

void loadStoryCard(StoryCard& card, const Sprite& parchment)
{
    if (card.loaded) {
        return;
    }
    if (parchment.texture != nullptr) {
        card.panel.texture = parchment.texture;
        card.panel.w = cardWidth;
        card.panel.h = cardHeight;
    } else {
        loadSizedPicture("data/img/ui/help_panel.png", card.panel, cardWidth, cardHeight);
    }
    card.panel.h = std::min(card.height, cardHeight);
    card.panel.x = 400 - card.panel.w / 2;
    card.panel.y = card.centreY - card.panel.h / 2;
    card.loaded = true;
}

void drawStoryCard(StoryCard& card, const std::string& title, const std::vector<std::string>& lines,
                   const std::vector<StoryFigure>& figures, const std::string& hint)
{
    loadStoryCard(card);
    if (gRenderer != nullptr && card.veiled) {
        veil();
    }
    drawPanel(card.panel);
    const int top = card.panel.y;
    centred(card.title, title, top + 18);  // where the help's title stands, over the panel's rule
    int y = top + lineTop;
    for (size_t k = 0; k < lines.size() && k < card.lines.size(); ++k) {
        centred(card.lines[k], lines[k], y);
        y += linePitch;
    }
    y += figureGap;
    for (size_t k = 0; k < figures.size() && k < card.figureNames.size(); ++k) {
        TextLabel& name = card.figureNames[k];
        TextLabel& value = card.figureValues[k];
        name.setText(figures[k].name);
        value.setText(figures[k].value);
        name.sprite.x = card.panel.x + figureNameLeft - 80;
        name.sprite.y = y;
        value.sprite.x = card.panel.x + figureValueLeft - 80;
        value.sprite.y = y;
        name.draw();
        value.draw();
        y += linePitch;
    }
    centred(card.hint, hint, top + card.panel.h - 44);
}
