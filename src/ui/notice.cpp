/*
 * Draws a text label on a bordered plate and runs the countdown of a timed message. Notice::show
 * sets the text and the count, and drawFrame spends one frame per call while placing the plate
 * through the same helpers that other labels can use.
 */
#include "ui/notice.h"

#include <SDL.h>

#include "gfx/renderer.h"

namespace {

constexpr int paddingX = 14;
constexpr int paddingY = 6;
constexpr int border = 2;
constexpr SDL_Color borderColour{143, 86, 59, 255};  // the panel's dark frame
constexpr SDL_Color plateColour{238, 195, 154, 255}; // the panel's light face

void fill(const SDL_Rect& rect, const SDL_Color& colour)
{
    SDL_SetRenderDrawColor(gRenderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(gRenderer, &rect);
}

}  // namespace

void Notice::show(const std::string& text, int frames)
{
    label.setText(text);
    framesLeft = frames;
}

int labelPlateWidth(const TextLabel& label)
{
    // Without the font the text has no size; the plate still shows that something happened.
    return (label.sprite.w > 0 ? label.sprite.w : 120) + 2 * paddingX;
}

void drawLabelPlate(TextLabel& label, int x, int y)
{
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(gRenderer, &r, &g, &b, &a);
    // The fallback of 18 has to match the one in Notice::drawFrame, which works out the plate's
    // top from it; otherwise the bottom edge would miss noticeBottom.
    const int textHeight = label.sprite.h > 0 ? label.sprite.h : 18;
    const SDL_Rect plate{x, y, labelPlateWidth(label), textHeight + 2 * paddingY};
    fill(plate, borderColour);
    fill(SDL_Rect{plate.x + border, plate.y + border, plate.w - 2 * border, plate.h - 2 * border}, plateColour);
    label.sprite.x = plate.x + (plate.w - label.sprite.w) / 2;
    label.sprite.y = plate.y + paddingY;
    label.draw();
    SDL_SetRenderDrawColor(gRenderer, r, g, b, a);
}

void Notice::drawFrame()
{
    if (framesLeft <= 0) {
        return;
    }
    // Counted before drawing, so show(text, 120) gives exactly 120 drawn frames.
    framesLeft -= 1;
    const int textHeight = label.sprite.h > 0 ? label.sprite.h : 18;
    const int width = labelPlateWidth(label);
    // With a text 100 wide and 18 high the plate is 128 by 30 at (336, 506), so its centre is x =
    // 400 and its bottom edge 536.
    drawLabelPlate(label, 400 - (width - 2 * paddingX) / 2 - paddingX, noticeBottom - textHeight - 2 * paddingY);
}
