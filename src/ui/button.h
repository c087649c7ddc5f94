#pragma once
#include <string>

#include "gfx/sprite.h"

// A menu button: its own picture, whose rectangle is also the hit area, and the shared
// highlight drawn over it while hovered. Both stand at the same top-left corner.
struct Button {
    Sprite normal;
    Sprite hover;

    // Half-open on the normal rectangle: left and top edges in, right and bottom edges out.
    bool hovered(int mouseX, int mouseY) const;
    void moveTo(int x, int y);
    // Draws the button and, if hovered, the highlight; returns whether it is clicked.
    bool show(int mouseX, int mouseY, bool mouseDown) const;
};

// Every button's left edge follows the highlight's width, not its own picture's.
Button buildButton(const Sprite& hover, const std::string& normalPath, int y);
int buttonLeft(const Sprite& hover);
