#include "app/screenshot.h"

#include <SDL.h>

#include <filesystem>

#include "core/player_files.h"
#include "core/warning.h"
#include "gfx/renderer.h"
#include "gfx/screen.h"
#include "platform/file_edge.h"
#include "play/game.h"

namespace {

// The font has ASCII and the Cyrillic letters of cp1251 only: other bytes of a file name show as
// '?', and a long path keeps its end, where the file's own name is.
std::string drawable(std::string text)
{
    for (char& c : text) {
        c = c < ' ' || c > '~' ? '?' : c;
    }
    constexpr size_t longest = 70;
    if (text.size() > longest) {
        text = "..." + text.substr(text.size() - longest);
    }
    return text;
}

}  // namespace

SurfaceHandle readPicture()
{
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, pictureWidth, pictureHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) {
        return surface;
    }
    const SDL_Rect whole{0, 0, pictureWidth, pictureHeight};
    if (SDL_RenderReadPixels(gRenderer, &whole, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        surface.reset();
    }
    return surface;
}

std::string screenshotFileName(const std::string& folder)
{
    return freeStampedName(folder, "quendrath-", ".png");
}

void screenshotStep(Game& game)
{
    if (!game.screenshotAsked) {
        return;
    }
    game.screenshotAsked = false;
    const bool english = game.hud.language == Language::english;
    std::string shown;
    std::string failure;
    const SurfaceHandle picture = readPicture();
    if (!picture) {
        failure = std::string("the picture could not be read: ") + SDL_GetError();
    }
    if (picture && keepScreenshot(picture.get(), shown, failure)) {
        // "Снимок: " (a picture)
        game.notice.show((english ? "Screenshot: " : "\xD1\xED\xE8\xEC\xEE\xEA: ") + drawable(shown), noticeFrames * 2);
        return;
    }
    warn("no screenshot: " + failure);
    // "Снимок не сохранён" (the picture was not kept)
    game.notice.show(english ? "The screenshot was not kept"
                             : "\xD1\xED\xE8\xEC\xEE\xEA \xED\xE5 \xF1\xEE\xF5\xF0\xE0\xED\xB8\xED",
                     noticeFrames);
}
