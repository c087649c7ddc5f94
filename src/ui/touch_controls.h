#pragma once
#include <SDL_rect.h>

#include <array>
#include <optional>

#include "core/language.h"

#include "gfx/sprite.h"
#include "input/input_record.h"

// The controls a touchscreen player has in place of the keys a phone lacks: pause, the
// controls' help, the inventory and a portal's action, drawn by the game over its own picture
// (so they are the same wherever there is a touchscreen, a desktop's too). Each sits in a
// corner of the field, over two by two cells that are blocked on every map (trees, walls,
// rock), so none hides a cell a player must tap; 64 game pixels across. Where the picture is
// shown so small that 64 of its pixels are less than a finger's width (a phone: 31 page
// pixels held upright, 42 sideways), they stand beside it instead, in the black bars around
// the picture, at a finger's size, when the bars have the room.
enum class TouchControl { pause, help, inventory, portal };
inline constexpr int touchControlCount = 4;
inline constexpr int touchControlSize = 64;

// The least a finger's target should measure, in the window's points (CSS pixels in a page),
// and the size and margin of a control beside the picture.
inline constexpr int fingerWidth = 44;
inline constexpr int besideSize = 64;
inline constexpr int besideSmallest = 48;
inline constexpr int besideMargin = 8;

// Where the controls stand: over the field's corners in game pixels, or beside the picture in
// the window's points.
struct TouchPlacement {
    bool besidePicture = false;
    std::array<SDL_Rect, touchControlCount> areas{};
};

struct TouchControls {
    bool shown = false;  // from the first touch until a key or the mouse is used
    bool loaded = false;  // the pictures, read when the controls first show: most players never touch
    std::array<Sprite, touchControlCount> pictures{};  // placed in their corners when loaded
    TouchPlacement placement;  // as the window is now, worked out every frame of play
    std::optional<TouchControl> tappedBeside;  // a finger came down on one beside the picture
};

// Where the controls go in a window of this size (its points) with the picture shown in
// `picture` (its points too): in the field's corners while 64 game pixels there are a
// finger's width or more, or where the bars around the picture are too thin for a control;
// else beside the picture, at the sides of a wide window (level with the field's top and
// bottom edges), or above and below in a tall one (at its left and right edges), 64 points
// across, less in a thinner bar but never under 48.
TouchPlacement placeTouchControls(int windowWidth, int windowHeight, const SDL_Rect& picture);

// The controls offered now: pause always, the help and the inventory only while the pause menu
// is not open (the help's corner holds the settings gear there), the portal while the hero
// stands on one.
bool touchControlOffered(TouchControl control, bool onPortal, bool paused);

// The control beside the picture at a window point, if the controls stand there.
std::optional<TouchControl> touchControlBesideAt(const TouchControls& controls, int windowX, int windowY,
                                                 bool onPortal, bool paused);

// The corner of each control: pause top left, help top right, the inventory bottom left, the
// portal bottom right, all above the bottom panel.
Sprite touchControlArea(TouchControl control);

// The key action a control stands for: pause, help, inventory, Space.
Action touchControlAction(TouchControl control);

// Reads the pictures once; later calls do nothing.
void loadTouchControls(TouchControls& controls);

// The control in the picture a live press began on, if the controls are shown there and it is
// offered now (it is drawn only then).
std::optional<TouchControl> touchControlPressed(const TouchControls& controls, const PointerView& pointer, bool onPortal,
                                                bool paused);

// The offered controls in the field's corners, when they stand there.
void drawTouchControls(const TouchControls& controls, bool onPortal, bool paused);

// The offered controls beside the picture, when they stand there, onto the window itself after
// the picture: `scale` turns the window's points into its drawable pixels.
void drawTouchControlsBeside(const TouchControls& controls, bool onPortal, bool paused, float scaleX, float scaleY);
