/*
 * Chooses a 4:3 window size that suits the display's scale and the room on the desktop. Both
 * firstWindowSize, before there is a window, and keepWindowInWorkArea, once its borders can be
 * measured, leave the arithmetic to windowSizeFor. Outside Windows the first size is fixed and the
 * second step does nothing.
 */
#include "gfx/window_size.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "gfx/screen.h"

WindowSize windowSizeFor(double scale, int workWidth, int workHeight, int frameWidth, int frameHeight)
{
    const double factor = std::max(1.0, std::isfinite(scale) ? scale : 1.0);
    int width = static_cast<int>(std::lround(pictureWidth * factor));
    int height = static_cast<int>(std::lround(pictureHeight * factor));
    // A work area of zero means unknown and sets no limit.
    if (workWidth > 0 && workHeight > 0) {
        width = std::min(width, workWidth - frameWidth);
        height = std::min(height, workHeight - frameHeight);
        // The picture's shape, whichever side was short.
        width = std::min(width, height * pictureWidth / pictureHeight);
        // Uses the width just trimmed. Scale 2 in a 1366 x 728 area with a 16 x 39 frame gives
        // 1350 x 689, then width 918, then height 688.
        height = std::min(height, width * pictureHeight / pictureWidth);
    }
    const int smallestWidth = pictureWidth / 4;
    const int smallestHeight = pictureHeight / 4;
    if (width < smallestWidth || height < smallestHeight) {
        // Both sides are replaced together to keep the shape, even if the work area is smaller
        // still.
        return WindowSize{smallestWidth, smallestHeight};
    }
    return WindowSize{width, height};
}

WindowSize firstWindowSize()
{
#ifdef _WIN32
    float horizontal = 0.0F;
    // 96 DPI is scale 1 on Windows, so 120 DPI gives 1.25 and a window of 1000 x 750.
    const double scale = SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) == 0 && horizontal > 0.0F
                             ? horizontal / 96.0
                             : 1.0;
    SDL_Rect work{};
    SDL_GetDisplayUsableBounds(0, &work);
    return windowSizeFor(scale, work.w, work.h, 0, 0);
#else
    return WindowSize{pictureWidth, pictureHeight};
#endif
}

void keepWindowInWorkArea([[maybe_unused]] SDL_Window* window)
{
#ifdef _WIN32
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect work{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &work) != 0 || work.w <= 0 || work.h <= 0) {
        return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // A window that fits by size is left where it stands.
    if (width + left + right <= work.w && height + top + bottom <= work.h) {
        return;
    }
    const WindowSize fitted = windowSizeFor(static_cast<double>(width) / pictureWidth, work.w, work.h, left + right,
                                            top + bottom);
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    // SDL positions the client area, so the left and top borders are added before centring.
    SDL_SetWindowPosition(window, work.x + left + (work.w - left - right - fitted.width) / 2,
                          work.y + top + (work.h - top - bottom - fitted.height) / 2);
#endif
}
