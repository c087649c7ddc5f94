#include "ui/button.h"

bool Button::hovered(int mouseX, int mouseY) const
{
    return pointInside(normal, mouseX, mouseY);
}

void Button::moveTo(int x, int y)
{
    normal.x = x;
    normal.y = y;
    hover.x = x;
    hover.y = y;
}

bool Button::show(int mouseX, int mouseY, bool mouseDown) const
{
    normal.draw();
    const bool isHovered = hovered(mouseX, mouseY);
    if (isHovered) {
        hover.draw();
    }
    return isHovered && mouseDown;
}

int buttonLeft(const Sprite& hover)
{
    return 400 - hover.w / 2;
}

Button buildButton(const Sprite& hover, const std::string& normalPath, int y)
{
    Button button;
    button.hover = hover;
    loadTexture(normalPath, button.normal);
    button.moveTo(buttonLeft(hover), y);
    return button;
}
