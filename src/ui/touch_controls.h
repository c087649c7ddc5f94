#pragma once
#include <array>
#include <optional>

#include "gfx/sprite.h"
#include "input/input_record.h"

// The controls a touchscreen player has in place of the keys a phone lacks: pause, the
// controls' help, the inventory and a portal's action, drawn by the game over its own picture
// (so they are the same wherever there is a touchscreen, a desktop's too). Each sits in a
// corner of the field, over two by two cells that are blocked on every map (trees, walls,
// rock), so none hides a cell a player must tap; 64 game pixels across, which the page's
// picture shows at 31 page pixels on a phone held upright and 42 held sideways.
enum class TouchControl { pause, help, inventory, portal };
inline constexpr int touchControlCount = 4;
inline constexpr int touchControlSize = 64;

struct TouchControls {
    bool shown = false;  // from the first touch until a key or the mouse is used
    bool loaded = false;  // the pictures, read when the controls first show: most players never touch
    std::array<Sprite, touchControlCount> pictures{};  // placed in their corners when loaded
};

// The corner of each control: pause top left, help top right, the inventory bottom left, the
// portal bottom right, all above the bottom panel.
Sprite touchControlArea(TouchControl control);

// The key action a control stands for: pause, help, inventory, Space.
Action touchControlAction(TouchControl control);

// Reads the pictures once; later calls do nothing.
void loadTouchControls(TouchControls& controls);

// The control a live press began on, if the controls are shown; the portal's only while
// `onPortal`, as it is drawn only then.
std::optional<TouchControl> touchControlPressed(const TouchControls& controls, const PointerView& pointer, bool onPortal);

void drawTouchControls(const TouchControls& controls, bool onPortal);
