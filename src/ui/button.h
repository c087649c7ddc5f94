#pragma once
#include <string>

#include "gfx/sprite.h"
#include "input/input_record.h"

// A menu button: its own picture, whose rectangle is also the hit area, and the shared
// highlight drawn over it while hovered. Both stand at the same top-left corner.
struct Button {
    Sprite normal;
    Sprite hover;

    // Half-open on the normal rectangle: left and top edges in, right and bottom edges out.
    bool hovered(int mouseX, int mouseY) const;
    void moveTo(int x, int y);
    // Draws the button and, if the pointer is over it (or it is `focused`: the keyboard's walk
    // stands on it), the highlight; true when the live press began on it (the caller then uses
    // the press up). A press begun elsewhere and dragged onto the button does not press it.
    bool show(const PointerView& pointer, bool focused = false) const;
};

// Every button's left edge follows the highlight's width, not its own picture's (or, with no
// highlight picture, the width the button pictures are made at).
// A button whose picture cannot be read still stands at its place with the size the pictures
// are made at, pressable: a plain plate in the panel's colours with `label` on it (cp1251).
Button buildButton(const Sprite& hover, const std::string& normalPath, int y, const std::string& label = {});
int buttonLeft(const Sprite& hover);

// A small button of two pictures of its own, its own picture and its own highlight, at (x, y):
// the gear, the crosses that close panels, Yes and No.
Button pictureButton(const std::string& normalPath, const std::string& hoverPath, int x, int y, int w, int h);

// The size every button picture and the highlight are made at.
inline constexpr int buttonWidth = 220;
inline constexpr int buttonHeight = 44;

// The stand-in of a missing button picture: a texture of buttonWidth x buttonHeight.
Sprite makeStandInButton(const std::string& label);
