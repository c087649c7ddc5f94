#include "gfx/text_label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "core/regular_file.h"
#include "core/text_encoding.h"
#include "gfx/renderer.h"
#include "core/warning.h"
#include "gfx/sdl_handles.h"

namespace {

// A TrueType font is a few hundred kilobytes; this is well above any we would ship.
constexpr size_t maxFontBytes = size_t{16} << 20;

// The font file, read once, and the font opened from it at its size, kept open until
// shutdown. Opening it runs the font's own hinting program and builds its tables, about
// 0.2 ms, and the panels, the help and the story cards make forty-odd labels between them:
// opened for each, it was most of the time those took to make.
std::string& gameFontBytes()
{
    static std::string bytes;
    return bytes;
}

TTF_Font*& openFont()
{
    static TTF_Font* font = nullptr;
    return font;
}

// The game font at its size, or nullptr (named once on standard error) when the file cannot
// be read or is not a font. A file that could not be read is tried again on the next update.
TTF_Font* openGameFont()
{
    TTF_Font*& font = openFont();
    if (font != nullptr) {
        return font;
    }
    std::string& bytes = gameFontBytes();
    if (bytes.empty()) {
        std::string why;
        if (readRegularFile(gameFontPath, maxFontBytes, bytes, why) != FileRefusal::none || bytes.empty()) {
            warnOnce(std::string("cannot read font ") + gameFontPath + ": " + (why.empty() ? "the file is empty" : why));
            bytes.clear();
            return nullptr;
        }
    }
    // The font reads its glyphs from these bytes as long as it is open: they stay until it closes.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    font = source != nullptr ? TTF_OpenFontRW(source, 1, gameFontSize) : nullptr;
    if (font == nullptr) {
        warnOnce(std::string("cannot read font ") + gameFontPath + ": " + TTF_GetError());
    }
    return font;
}

// Where the font keeps the Latin-1 letters of U+0080..U+00FF (tools/gen_font.py).
constexpr unsigned long latinOneHome = 0xE000;

TTF_Font* glyphFont = nullptr;  // the font a label being rendered asks about its glyphs

bool fontHasGlyph(unsigned code)
{
    return glyphFont != nullptr && TTF_GlyphIsProvided32(glyphFont, code) != 0;
}

}  // namespace

std::string utf8ForGameFont(const std::string& text, bool (*hasGlyph)(unsigned code))
{
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const long code = decodeUtf8(text, at);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0)) {
            out += '?';
            continue;
        }
        unsigned long drawn = static_cast<unsigned long>(code);
        if (drawn >= 0xA0 && drawn <= 0xFF) {
            drawn += latinOneHome;
        }
        if (drawn >= 0x80 && hasGlyph != nullptr && !hasGlyph(static_cast<unsigned>(drawn))) {
            out += '?';
            continue;
        }
        appendUtf8(out, drawn);
    }
    return out;
}

void forgetGameFont()
{
    TTF_Font*& font = openFont();
    if (font != nullptr) {
        TTF_CloseFont(font);
        font = nullptr;
    }
    std::string().swap(gameFontBytes());
}

void TextLabel::setText(const std::string& text, TextCoding coding)
{
    // The same text renders to the same pixels, so the texture is kept; a label whose last
    // rendering failed tries again.
    const unsigned colour = (unsigned{red} << 16) | (unsigned{green} << 8) | unsigned{blue};
    if (sprite.texture != nullptr && renderedWith == gRenderer && renderedText == text &&
        renderedCoding == coding && renderedColour == colour) {
        return;
    }
    // A texture of an earlier renderer went with that renderer.
    if (renderedWith == gRenderer) {
        SDL_DestroyTexture(sprite.texture);
    }
    sprite.texture = nullptr;
    renderedText = text;
    renderedCoding = coding;
    renderedColour = colour;
    renderedWith = gRenderer;

    TTF_Font* font = openGameFont();
    if (font == nullptr) {
        return;
    }
    // Alpha 0: the blended rendering takes its transparency from the glyph edges alone, and
    // SDL_ttf 2.20 gives opaque glyphs with it (a frame test checks that the text comes out
    // full black; a library that applied the alpha would need 255 here). The bytes go to the
    // Latin-1 call one character each, which is how the font sees cp1251 letters at U+00C0.
    const SDL_Color letters{red, green, blue, 0};
    SurfaceHandle surface;
    if (coding == TextCoding::utf8) {
        glyphFont = font;
        const std::string drawable = utf8ForGameFont(text, fontHasGlyph);
        glyphFont = nullptr;
        surface.reset(TTF_RenderUTF8_Blended(font, drawable.c_str(), letters));
    } else {
        surface.reset(TTF_RenderText_Blended(font, text.c_str(), letters));
    }
    if (surface != nullptr) {
        sprite.texture = SDL_CreateTextureFromSurface(gRenderer, surface.get());
    }
    if (sprite.texture != nullptr) {
        SDL_QueryTexture(sprite.texture, nullptr, nullptr, &sprite.w, &sprite.h);
    }
}

void drawOutlined(const TextLabel& letters, TextLabel& edge)
{
    edge.setText(letters.renderedText, letters.renderedCoding);
    const Sprite& at = letters.sprite;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                const Sprite shifted{at.x + dx, at.y + dy, edge.sprite.w, edge.sprite.h, edge.sprite.texture};
                shifted.draw();
            }
        }
    }
    letters.draw();
}
