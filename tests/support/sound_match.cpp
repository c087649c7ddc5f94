/*
 * Turns 16-bit audio bytes into plain numbers and slides a known sound along a recording to find
 * where it fits best.
 */
#include "support/sound_match.h"

#include <gtest/gtest.h>

#include <cmath>

std::vector<double> readMonoWav(const char* path)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    std::vector<double> samples;
    if (SDL_LoadWAV(path, &format, &bytes, &length) == nullptr) {
        ADD_FAILURE() << "cannot read " << path << ": " << SDL_GetError();
        return samples;
    }
    EXPECT_EQ(format.channels, 1) << path;
    EXPECT_EQ(format.format, AUDIO_S16LSB) << path;
    for (Uint32 i = 0; i + 1 < length; i += 2) {
        // The low byte comes first, and the cast restores the sign: bytes FF FF make 65535, then
        // -1.
        samples.push_back(static_cast<Sint16>(bytes[i] | (bytes[i + 1] << 8)));
    }
    SDL_FreeWAV(bytes);
    return samples;
}

std::vector<double> leftOfStereo(const Uint8* bytes, std::size_t length)
{
    std::vector<double> left;
    for (std::size_t i = 0; i + 3 < length; i += 4) {
        left.push_back(static_cast<Sint16>(bytes[i] | (bytes[i + 1] << 8)));
    }
    return left;
}

SoundMatch findSound(const std::vector<double>& heard, const std::vector<double>& sound, std::size_t from,
                     std::size_t to)
{
    SoundMatch best;
    double soundEnergy = 0;
    for (double s : sound) {
        soundEnergy += s * s;
    }
    // The whole sound must fit in the recording; when none does, the result keeps its zeros.
    for (std::size_t at = from; at < to && at + sound.size() <= heard.size(); ++at) {
        double dot = 0, energy = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            dot += heard[at + i] * sound[i];
            energy += heard[at + i] * heard[at + i];
        }
        // Heard 2, 4 against sound 1, 2 gives dot 10 and energies 20 and 5: likeness 10 /
        // sqrt(100) = 1, gain 10 / 5 = 2. Silence would divide by zero, so it counts as 0.
        const double likeness = energy > 0 ? dot / std::sqrt(energy * soundEnergy) : 0.0;
        if (likeness > best.likeness) {
            best = SoundMatch{at, likeness, dot / soundEnergy};
        }
    }
    return best;
}
