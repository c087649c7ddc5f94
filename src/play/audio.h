#pragma once

struct _Mix_Music;
struct Mix_Chunk;

// The menu music and the button click, loaded at start-up and kept for the whole run.
struct Audio {
    _Mix_Music* menuMusic = nullptr;
    Mix_Chunk* clickSound = nullptr;
    int clicksPlayed = 0;  // how the frame tests hear the click under the dummy audio driver
    int musicVolume = -1;  // the levels last handed to the mixer; -1 before the first frame
    int soundVolume = -1;
};

// Every button click: the first free channel, once, no time limit.
void playClick(Audio& audio);

inline constexpr int musicFadeMilliseconds = 1500;
