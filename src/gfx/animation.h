#pragma once
#include <vector>

#include "gfx/sprite.h"

// A list of pictures shown in turn, each for `delay` advances. Every frame of one animation
// stands at the same x and y; each keeps its own w and h.
struct Animation {
    std::vector<Sprite> frames;
    int tick = 0;        // advances since the shown picture last changed
    int delay = 0;       // advances per picture
    int frame = 0;       // index of the picture shown
    int frameCount = 0;  // pictures in the cycle; the length of frames for every animation we build

    // tick + 1; at delay the picture moves on; past the last picture it wraps. Both tests are
    // equalities on purpose, and the wrap test runs on every advance: picture 0 of a fresh
    // animation therefore shows for delay - 1 advances, every later one for delay.
    void advance();
    void rewind();
    void moveTo(int x, int y);
    const Sprite& current() const;
    void draw() const;
};

// Copies the frames, starts at picture 0 and puts every frame at (0, 0).
Animation buildAnimation(const std::vector<Sprite>& frames, int delay, int frameCount);

// Loads prefix + 1 .. prefix + count as numbered pictures into frames 0 .. count - 1.
std::vector<Sprite> loadNumberedFrames(const std::string& prefix, int count);
