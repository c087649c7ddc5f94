/*
 * Plays the click, the sounds of play and one looping ambience through SDL_mixer, with all state
 * in the caller's Audio. Sounds that could not be loaded stay null and are skipped, while the play
 * counters still advance. The ambience is driven one frame at a time by stepAmbience, which waits,
 * switches loops and fades in; stopAmbience resets it to the start of that wait.
 */
#include "play/audio.h"

#include <SDL_mixer.h>

#include <string>

#include "core/warning.h"

namespace {

// Indexed by PlaySound, so the order must match its enumerators.
constexpr const char* soundFiles[playSoundCount] = {
    "data/audio/sfx_hit_hero.wav", "data/audio/sfx_hit_elf.wav", "data/audio/sfx_elf_fall.wav",
    "data/audio/sfx_defeat.wav",   "data/audio/sfx_portal.wav",
};
// In the order of Ambience without its leading none, hence the minus one where it is indexed.
constexpr const char* ambienceFiles[ambienceCount] = {
    "data/audio/ambience_village.wav",
    "data/audio/ambience_wood.wav",
    "data/audio/ambience_ruins.wav",
};

// Without an audio device start-up has said so once; nothing is loaded, and nothing more said.
Mix_Chunk* loadSound(const char* path)
{
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        return nullptr;
    }
    // The final 1 has the mixer close the file stream itself.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (chunk == nullptr) {
        warn(std::string("cannot read sound ") + path + ": " + Mix_GetError());
    }
    return chunk;
}

void setAmbienceLevel(Audio& audio, int level)
{
    // The mixer is called only on a change; the initial -1 makes the first level go through.
    if (level != audio.ambienceLevel) {
        Mix_Volume(ambienceChannel, level);
        audio.ambienceLevel = level;
    }
}

}  // namespace

void playClick(Audio& audio)
{
    Mix_PlayChannelTimed(-1, audio.clickSound, 0, -1);
    audio.clicksPlayed += 1;
}

void playSound(Audio& audio, PlaySound sound)
{
    const auto index = static_cast<size_t>(sound);
    if (audio.sounds[index] != nullptr) {
        Mix_PlayChannel(-1, audio.sounds[index], 0);
    }
    audio.soundsPlayed[index] += 1;
}

void loadPlaySounds(Audio& audio, int soundVolume)
{
    if (audio.playSoundsLoaded) {
        return;
    }
    // Set before loading, so a missing file is warned about once and not tried again.
    audio.playSoundsLoaded = true;
    for (int n = 0; n < playSoundCount; ++n) {
        audio.sounds[static_cast<size_t>(n)] = loadSound(soundFiles[n]);
    }
    setPlaySoundVolume(audio, soundVolume);
}

void setPlaySoundVolume(Audio& audio, int volume)
{
    for (Mix_Chunk* chunk : audio.sounds) {
        if (chunk != nullptr) {
            Mix_VolumeChunk(chunk, volume);
        }
    }
}

// The code must not be null, as a std::string is built from it.
Ambience ambienceOf(const char* mapCode)
{
    const std::string code = mapCode;
    if (code == "01") {
        return Ambience::village;
    }
    if (code == "02") {
        return Ambience::wood;
    }
    if (code == "03") {
        return Ambience::ruins;
    }
    return Ambience::none;
}

void stepAmbience(Audio& audio, Ambience wanted, int level)
{
    // The first 90 calls only count; the 91st is the first that can start a loop.
    if (audio.framesInPlay < musicFadeFrames) {
        audio.framesInPlay += 1;
        return;
    }
    // The menu music's fade is counted in the mixer's time, not in frames.
    if (audio.ambience == Ambience::none && Mix_PlayingMusic() != 0) {
        return;
    }
    if (wanted != audio.ambience) {
        audio.ambience = wanted;
        audio.ambienceFade = 0;
        // Silenced before the switch, so the new loop does not start at the old one's volume.
        setAmbienceLevel(audio, 0);
        Mix_HaltChannel(ambienceChannel);
        if (wanted != Ambience::none) {
            // A loop is a megabyte of samples: read when its map first plays it, not at start-up.
            const auto index = static_cast<size_t>(wanted) - 1;
            if (!audio.ambienceTried[index]) {
                // Marked even if loading fails, so returning to the map does not read the file
                // again.
                audio.ambienceTried[index] = true;
                audio.ambienceLoops[index] = loadSound(ambienceFiles[index]);
            }
            Mix_Chunk* loop = audio.ambienceLoops[index];
            if (loop != nullptr) {
                Mix_PlayChannel(ambienceChannel, loop, -1);
            }
        }
    }
    if (audio.ambienceFade < ambienceFadeFrames) {
        audio.ambienceFade += 1;
    }
    // Multiplied before dividing, as 45 / 90 alone would be 0: level 64 at frame 45 gives 64 * 45
    // / 90 = 32.
    setAmbienceLevel(audio, level * audio.ambienceFade / ambienceFadeFrames);
}

void stopAmbience(Audio& audio)
{
    // Restarts the wait; loops already loaded stay in memory for the next game.
    audio.framesInPlay = 0;
    audio.ambience = Ambience::none;
    audio.ambienceFade = 0;
    setAmbienceLevel(audio, 0);
    Mix_HaltChannel(ambienceChannel);
}
