#include "ui/touch_controls.h"

#include <string>

namespace {

constexpr const char* pictureNames[touchControlCount] = {"pause", "help", "inventory", "portal"};

// The field above the bottom panel.
constexpr int fieldWidth = 800;
constexpr int fieldHeight = 544;

size_t indexOf(TouchControl control)
{
    return static_cast<size_t>(control);
}

}  // namespace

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
    case TouchControl::portal: return Action::space;
    }
    return Action::space;
}

void loadTouchControls(TouchControls& controls)
{
    if (controls.loaded) {
        return;
    }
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

std::optional<TouchControl> touchControlPressed(const TouchControls& controls, const PointerView& pointer, bool onPortal)
{
    if (!controls.shown) {
        return std::nullopt;
    }
    for (int n = 0; n < touchControlCount; ++n) {
        const auto control = static_cast<TouchControl>(n);
        if (control == TouchControl::portal && !onPortal) {
            continue;
        }
        if (pointer.pressBeganIn(touchControlArea(control))) {
            return control;
        }
    }
    return std::nullopt;
}

void drawTouchControls(const TouchControls& controls, bool onPortal)
{
    if (!controls.shown) {
        return;
    }
    for (int n = 0; n < touchControlCount; ++n) {
        if (static_cast<TouchControl>(n) != TouchControl::portal || onPortal) {
            controls.pictures[static_cast<size_t>(n)].draw();
        }
    }
}
