#pragma once
// Whether a picture shows on the rendered window where a sprite stands: a few of its opaque
// pixels, away from where labels are drawn on it, compared with the file's own.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gfx/renderer.h"
#include "gfx/sprite.h"

inline bool pictureShows(const Sprite& at, const char* path, const std::vector<std::pair<int, int>>& points)
{
    SDL_Surface* loaded = IMG_Load(path);
    EXPECT_NE(loaded, nullptr) << path;
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    bool all = true;
    for (const auto& [x, y] : points) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        const Uint8* want = row + 4 * x;
        EXPECT_EQ(want[3], 255) << path << " is not opaque at " << x << ", " << y;
        Uint8 seen[4] = {};
        const SDL_Rect one{at.x + x, at.y + y, 1, 1};
        SDL_RenderReadPixels(gRenderer, &one, SDL_PIXELFORMAT_RGBA32, seen, 4);
        all = all && seen[0] == want[0] && seen[1] == want[1] && seen[2] == want[2];
    }
    SDL_FreeSurface(rgba);
    return all;
}
