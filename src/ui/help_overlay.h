#pragma once
#include <vector>

#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "ui/texts.h"

// The controls overlay F1 opens, and the main menu's one-line hint that it exists. Its labels
// are rendered once, when the pictures load, not every frame.
struct HelpOverlay {
    bool loaded = false;
    Sprite panel;
    TextLabel title;
    std::vector<TextLabel> keys;
    std::vector<TextLabel> actions;
    TextLabel footer;
    Sprite hintPlate;
    TextLabel hint;
};

void loadHelpOverlay(HelpOverlay& help, const Texts& texts);
// The labels alone, rendered again in these texts and placed for their new widths.
void labelHelpOverlay(HelpOverlay& help, const Texts& texts);
void drawHelpOverlay(const HelpOverlay& help);
// The hint plate in the main menu's top left corner, where the menu draws nothing.
void drawHelpHint(const HelpOverlay& help);
