/*
 * Places four on-screen touch controls, tells which one a press hits and draws them.
 * placeTouchControls picks one of two layouts: the corners of the game field, in the picture's
 * coordinates, or the bars beside the picture, in window coordinates. The besidePicture flag of
 * the placement kept in TouchControls records the choice, and each hit test and drawing function
 * returns early when the flag names the other layout. Both layouts ask touchControlOffered, so a
 * control that is not drawn cannot be pressed either. loadTouchControls has to run before drawing,
 * as it fills the pictures.
 */
#include "ui/touch_controls.h"

#include <SDL_render.h>

#include <algorithm>
#include <string>

#include "gfx/renderer.h"
#include "gfx/screen.h"

namespace {

// In the order of TouchControl's values: loadTouchControls takes a name by the same number it
// casts to a control, so a reordering of one needs the other.
constexpr const char* pictureNames[touchControlCount] = {"pause", "help", "inventory", "portal"};

// The field above the bottom panel.
constexpr int fieldWidth = 800;
constexpr int fieldHeight = 544;

size_t indexOf(TouchControl control)
{
    return static_cast<size_t>(control);
}

}  // namespace

// The result carries only a position and a size, no texture. The portal's square, for one, starts
// at 800 and 544 less touchControlSize, so it ends exactly at the field's right and bottom edges.
Sprite touchControlArea(TouchControl control)
{
    Sprite area;
    area.w = touchControlSize;
    area.h = touchControlSize;
    const bool right = control == TouchControl::help || control == TouchControl::portal;
    const bool bottom = control == TouchControl::inventory || control == TouchControl::portal;
    area.x = right ? fieldWidth - touchControlSize : 0;
    area.y = bottom ? fieldHeight - touchControlSize : 0;
    return area;
}

Action touchControlAction(TouchControl control)
{
    switch (control) {
    case TouchControl::pause: return Action::pause;
    case TouchControl::help: return Action::help;
    case TouchControl::inventory: return Action::inventory;
    // The portal's control sends the same action as the Space key.
    case TouchControl::portal: return Action::space;
    }
    return Action::space;
}

void loadTouchControls(TouchControls& controls)
{
    if (controls.loaded) {
        return;
    }
    // Set before the pictures are read, so one that fails to load is not tried again on later
    // calls.
    controls.loaded = true;
    for (int n = 0; n < touchControlCount; ++n) {
        const auto control = static_cast<TouchControl>(n);
        Sprite& picture = controls.pictures[indexOf(control)];
        const Sprite area = touchControlArea(control);
        picture.x = area.x;
        picture.y = area.y;
        loadSizedPicture(std::string("data/img/ui/touch_") + pictureNames[n] + ".png", picture, area.w, area.h);
    }
}

TouchPlacement placeTouchControls(int windowWidth, int windowHeight, const SDL_Rect& picture)
{
    TouchPlacement placement;
    for (int n = 0; n < touchControlCount; ++n) {
        const Sprite area = touchControlArea(static_cast<TouchControl>(n));
        placement.areas[static_cast<size_t>(n)] = SDL_Rect{area.x, area.y, area.w, area.h};
    }
    // Large enough in the picture, or nowhere else to go: the field's corners.
    if (picture.w <= 0 || touchControlSize * picture.w >= fingerWidth * pictureWidth) {
        return placement;
    }
    const int left = picture.x;
    const int right = windowWidth - picture.x - picture.w;
    const int top = picture.y;
    const int bottom = windowHeight - picture.y - picture.h;
    const int fieldBottom = picture.y + picture.h * fieldHeight / pictureHeight;
    // Controls stand on both sides at one size, so the narrower bar decides: with 100 free on the
    // left and 60 on the right, 60 counts. One margin parts the control from the picture, the
    // other from the window's edge.
    const int sideRoom = std::min(left, right) - 2 * besideMargin;
    const int endRoom = std::min(top, bottom) - 2 * besideMargin;
    const auto put = [&](TouchControl control, int x, int y, int size) {
        placement.areas[static_cast<size_t>(control)] = SDL_Rect{x, y, size, size};
    };
    if (sideRoom >= besideSmallest) {
        // A window wider than the picture (a phone held sideways): the bars left and right,
        // level with the field's top and bottom.
        const int size = std::min(besideSize, sideRoom);
        const int leftX = picture.x - besideMargin - size;
        const int rightX = picture.x + picture.w + besideMargin;
        put(TouchControl::pause, leftX, picture.y, size);
        put(TouchControl::inventory, leftX, fieldBottom - size, size);
        put(TouchControl::help, rightX, picture.y, size);
        put(TouchControl::portal, rightX, fieldBottom - size, size);
    } else if (endRoom >= besideSmallest) {
        // Taller than the picture (a phone held upright): the bars above and below, at the
        // picture's left and right edges.
        const int size = std::min(besideSize, endRoom);
        const int leftX = picture.x + besideMargin;
        const int rightX = picture.x + picture.w - besideMargin - size;
        const int aboveY = picture.y - besideMargin - size;
        const int belowY = picture.y + picture.h + besideMargin;
        put(TouchControl::pause, leftX, aboveY, size);
        put(TouchControl::help, rightX, aboveY, size);
        put(TouchControl::inventory, leftX, belowY, size);
        put(TouchControl::portal, rightX, belowY, size);
    } else {
        return placement;
    }
    // By now all four corner areas have been replaced with window coordinates. The returns above
    // leave the flag as it was, with the areas still in the picture's.
    placement.besidePicture = true;
    return placement;
}

bool touchControlOffered(TouchControl control, bool onPortal, bool paused)
{
    switch (control) {
    case TouchControl::pause: return true;
    // A pause takes away every control but the pause one.
    case TouchControl::portal: return onPortal && !paused;
    default: return !paused;
    }
}

std::optional<TouchControl> touchControlBesideAt(const TouchControls& controls, int windowX, int windowY,
                                                 bool onPortal, bool paused)
{
    if (!controls.shown || !controls.placement.besidePicture) {
        return std::nullopt;
    }
    const SDL_Point point{windowX, windowY};
    for (int n = 0; n < touchControlCount; ++n) {
        const auto control = static_cast<TouchControl>(n);
        // SDL leaves out a rectangle's right and bottom edges: an area at x 10 and 50 wide takes
        // 10 to 59.
        if (touchControlOffered(control, onPortal, paused) &&
            SDL_PointInRect(&point, &controls.placement.areas[static_cast<size_t>(n)])) {
            return control;
        }
    }
    return std::nullopt;
}

std::optional<TouchControl> touchControlPressed(const TouchControls& controls, const PointerView& pointer, bool onPortal,
                                                bool paused)
{
    if (!controls.shown || controls.placement.besidePicture) {
        return std::nullopt;
    }
    for (int n = 0; n < touchControlCount; ++n) {
        const auto control = static_cast<TouchControl>(n);
        // Tests where the press began, against the field's corners rather than the stored
        // placement.
        if (touchControlOffered(control, onPortal, paused) && pointer.pressBeganIn(touchControlArea(control))) {
            return control;
        }
    }
    return std::nullopt;
}

void drawTouchControls(const TouchControls& controls, bool onPortal, bool paused)
{
    if (!controls.shown || controls.placement.besidePicture) {
        return;
    }
    for (int n = 0; n < touchControlCount; ++n) {
        if (touchControlOffered(static_cast<TouchControl>(n), onPortal, paused)) {
            controls.pictures[static_cast<size_t>(n)].draw();
        }
    }
}

void drawTouchControlsBeside(const TouchControls& controls, bool onPortal, bool paused, float scaleX, float scaleY)
{
    if (!controls.shown || !controls.placement.besidePicture) {
        return;
    }
    for (int n = 0; n < touchControlCount; ++n) {
        if (!touchControlOffered(static_cast<TouchControl>(n), onPortal, paused)) {
            continue;
        }
        const SDL_Rect& area = controls.placement.areas[static_cast<size_t>(n)];
        // The areas are in window units and the scales turn them into the renderer's: at a scale
        // of 2, x 10 and width 48 become 20 and 96. Fractions are cut off.
        const SDL_Rect drawn{static_cast<int>(area.x * scaleX), static_cast<int>(area.y * scaleY),
                             static_cast<int>(area.w * scaleX), static_cast<int>(area.h * scaleY)};
        if (controls.pictures[static_cast<size_t>(n)].texture != nullptr) {
            SDL_RenderCopy(gRenderer, controls.pictures[static_cast<size_t>(n)].texture, nullptr, &drawn);
        }
    }
}
