#pragma once
#include <SDL.h>

#include <cstddef>
#include <vector>

// Finding a sound of the game in what the mixer played: the sounds as numbers, and where a sound
// starts in a recording by its shape (normalised correlation), whatever the volume.

// A mono 16-bit WAV as numbers (a test failure, and nothing, when it cannot be read).
std::vector<double> readMonoWav(const char* path);

// The left channel of interleaved signed 16-bit stereo, as numbers: what the mixer writes for
// the open device, a mono sound the same on both channels.
std::vector<double> leftOfStereo(const Uint8* bytes, std::size_t length);

struct SoundMatch {
    std::size_t at = 0;     // where in the recording the sound starts
    double likeness = 0.0;  // 1 for the same shape
    double gain = 0.0;      // the factor that takes the sound to what was heard
};

// The best start for `sound` within [from, to) of `heard`.
SoundMatch findSound(const std::vector<double>& heard, const std::vector<double>& sound, std::size_t from,
                     std::size_t to);
