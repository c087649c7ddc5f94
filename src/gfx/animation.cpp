#include "gfx/animation.h"

void Animation::advance()
{
    tick = tick + 1;
    if (tick == delay) {
        tick = 0;
        frame = frame + 1;
    }
    if (frame == frameCount) {
        frame = 0;
    }
}

void Animation::rewind()
{
    tick = 0;
    frame = 0;
}

void Animation::moveTo(int x, int y)
{
    for (Sprite& sprite : frames) {
        sprite.x = x;
        sprite.y = y;
    }
}

const Sprite& Animation::current() const
{
    // A frame index outside the list cannot come from advance(); guard anyway so a record
    // built by hand with no frames draws nothing instead of reading past the list.
    static const Sprite nothing{};
    if (frame < 0 || frame >= static_cast<int>(frames.size())) {
        return nothing;
    }
    return frames[static_cast<size_t>(frame)];
}

void Animation::draw() const
{
    current().draw();
}

Animation buildAnimation(const std::vector<Sprite>& frames, int delay, int frameCount)
{
    Animation animation;
    animation.frames = frames;
    animation.delay = delay;
    animation.frameCount = frameCount;
    animation.tick = 0;
    animation.frame = 0;
    animation.moveTo(0, 0);
    return animation;
}

std::vector<Sprite> loadNumberedFrames(const std::string& prefix, int count)
{
    std::vector<Sprite> frames(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n) {
        loadTexture(numberedFileName(prefix, n), frames[static_cast<size_t>(n - 1)]);
    }
    return frames;
}
