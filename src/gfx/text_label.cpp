#include "gfx/text_label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "gfx/renderer.h"
#include "gfx/warning.h"

void TextLabel::setText(const std::string& text)
{
    // The same text renders to the same pixels, so the texture is kept; a label whose last
    // rendering failed tries again.
    if (sprite.texture != nullptr && renderedWith == gRenderer && renderedText == text) {
        return;
    }
    // A texture of an earlier renderer went with that renderer.
    if (renderedWith == gRenderer) {
        SDL_DestroyTexture(sprite.texture);
    }
    sprite.texture = nullptr;
    renderedText = text;
    renderedWith = gRenderer;

    TTF_Font* font = TTF_OpenFont(gameFontPath, gameFontSize);
    if (font == nullptr) {
        // Every label tries again on its next update; the font is named once.
        warnOnce(std::string("cannot read font ") + gameFontPath + ": " + TTF_GetError());
        return;
    }
    // Alpha 0: the blended rendering takes its transparency from the glyph edges alone, and
    // SDL_ttf 2.20 gives opaque glyphs with it (a frame test checks that the text comes out
    // full black; a library that applied the alpha would need 255 here). The bytes go to the
    // Latin-1 call one character each, which is how the font sees cp1251 letters at U+00C0.
    const SDL_Color black{0, 0, 0, 0};
    SDL_Surface* surface = TTF_RenderText_Blended(font, text.c_str(), black);
    if (surface != nullptr) {
        sprite.texture = SDL_CreateTextureFromSurface(gRenderer, surface);
        SDL_FreeSurface(surface);
    }
    TTF_CloseFont(font);
    if (sprite.texture != nullptr) {
        SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.w, &sprite.h);
    }
}
