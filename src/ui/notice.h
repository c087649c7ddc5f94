#pragma once
#include <string>

#include "gfx/text_label.h"

// A short message in the game's own letters on a small plate of the panel's colours, shown
// for a number of frames and then gone; what it says is set once, not on every frame.
struct Notice {
    TextLabel label;
    int framesLeft = 0;

    void show(const std::string& text, int frames);
    bool shown() const { return framesLeft > 0; }
    // While frames are left: the plate and the text, centred above the bottom panel, and one
    // frame fewer. The renderer's draw colour is put back as it was found, since the next
    // frame clears with it.
    void drawFrame();
};

// A label on the notice's plate, the plate's top-left corner at (x, y); the label is moved
// onto it. The renderer's draw colour is put back as it was found.
void drawLabelPlate(TextLabel& label, int x, int y);
// The plate's size around a label of this size.
int labelPlateWidth(const TextLabel& label);

// About two seconds at 60 frames a second.
inline constexpr int noticeFrames = 120;
// The plate's bottom edge, a few pixels above the bottom panel.
inline constexpr int noticeBottom = 536;
