/*
 * Builds, places and draws picture buttons. The normal picture's rectangle decides both hovering
 * and pressing, while the hover picture is only drawn over it, so moveTo keeps the two at one
 * corner. A menu button whose picture is missing gets a drawn plate and goes through the same
 * steps.
 */
#include "ui/button.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "gfx/renderer.h"
#include "gfx/sdl_handles.h"
#include "gfx/text_label.h"

bool Button::hovered(int mouseX, int mouseY) const
{
    return pointInside(normal, mouseX, mouseY);
}

void Button::moveTo(int x, int y)
{
    normal.x = x;
    normal.y = y;
    hover.x = x;
    hover.y = y;
}

bool Button::show(const PointerView& pointer, bool focused) const
{
    normal.draw();
    if (hovered(pointer.x, pointer.y) || focused) {
        hover.draw();
    }
    return pointer.pressBeganIn(normal);
}

int buttonLeft(const Sprite& hover)
{
    // With a highlight 220 wide, or with none, the left edge is 400 - 110 = 290.
    return 400 - (hover.w > 0 ? hover.w : buttonWidth) / 2;
}

Sprite makeStandInButton(const std::string& label)
{
    Sprite sprite;
    sprite.w = buttonWidth;
    sprite.h = buttonHeight;
    const SurfaceHandle plate(SDL_CreateRGBSurfaceWithFormat(0, buttonWidth, buttonHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (plate == nullptr) {
        return sprite;  // no picture, but the place and the size to press
    }
    SDL_FillRect(plate.get(), nullptr, SDL_MapRGBA(plate->format, 143, 86, 59, 255));  // the panel's frame
    // Three pixels in on each side: a face of 214 by 38 leaves the frame's colour showing around
    // it.
    const SDL_Rect face{3, 3, buttonWidth - 6, buttonHeight - 6};
    SDL_FillRect(plate.get(), &face, SDL_MapRGBA(plate->format, 217, 160, 102, 255));  // and its face
    // An empty label opens no font, and a font that cannot be opened leaves the plate without
    // text.
    const FontHandle font(label.empty() ? nullptr : TTF_OpenFont(gameFontPath, gameFontSize));
    if (font != nullptr) {
        const SurfaceHandle text(TTF_RenderText_Blended(font.get(), label.c_str(), SDL_Color{0, 0, 0, 255}));
        if (text != nullptr) {
            SDL_Rect place{(buttonWidth - text->w) / 2, (buttonHeight - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text.get(), nullptr, plate.get(), &place);
        }
    }
    sprite.texture = SDL_CreateTextureFromSurface(gRenderer, plate.get());
    return sprite;
}

Button buildButton(const Sprite& hover, const std::string& normalPath, int y, const std::string& label)
{
    Button button;
    button.hover = hover;
    loadTexture(normalPath, button.normal);
    if (button.normal.texture == nullptr) {
        button.normal = makeStandInButton(label);
    }
    button.moveTo(buttonLeft(hover), y);
    return button;
}

Button pictureButton(const std::string& normalPath, const std::string& hoverPath, int x, int y, int w, int h)
{
    Button button;
    loadSizedPicture(normalPath, button.normal, w, h);
    loadSizedPicture(hoverPath, button.hover, w, h, StandIn::glow);
    button.moveTo(x, y);
    return button;
}
