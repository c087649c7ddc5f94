#pragma once
#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "ui/texts.h"

// The small plate that shows the music and sound volumes, or that all sound is off, for a
// moment after the player changes them.
struct VolumeIndicator {
    bool loaded = false;
    Sprite plate;
    Sprite icons;  // note, horn, crossed horn: 16 x 16 each, side by side
    Sprite track;
    Sprite fill;
    TextLabel music;
    TextLabel sound;
    TextLabel muted;
    int framesLeft = 0;
    // The levels the player last saw; a frame that finds others shows the plate again.
    int lastMusic = 0;
    int lastSound = 0;
    bool lastMuted = false;
};

inline constexpr int indicatorFrames = 90;  // a second and a half at 60 frames a second

void loadVolumeIndicator(VolumeIndicator& indicator, const Texts& texts);
// The labels alone, rendered again in these texts.
void labelVolumeIndicator(VolumeIndicator& indicator, const Texts& texts);
// Shows the plate anew when these levels differ from the last ones seen.
void noteVolumes(VolumeIndicator& indicator, int musicVolume, int soundVolume, bool muted);
// Counts one frame down and, while any are left, draws the plate for these levels.
void stepVolumeIndicator(VolumeIndicator& indicator, int musicVolume, int soundVolume, bool muted);
