#include "play/audio.h"

#include <SDL_mixer.h>

#include <string>

#include "core/warning.h"

namespace {

constexpr const char* soundFiles[playSoundCount] = {
    "data/audio/sfx_hit_hero.wav", "data/audio/sfx_hit_elf.wav", "data/audio/sfx_elf_fall.wav",
    "data/audio/sfx_defeat.wav",   "data/audio/sfx_portal.wav",
};
constexpr const char* ambienceFiles[ambienceCount] = {
    "data/audio/ambience_village.ogg",
    "data/audio/ambience_wood.ogg",
    "data/audio/ambience_ruins.ogg",
};

bool audioOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The loops are streamed, so opening one reads only its header.
_Mix_Music* openLoop(const char* path)
{
    if (!audioOpen()) {
        return nullptr;
    }
    _Mix_Music* loop = Mix_LoadMUS(path);
    if (loop == nullptr) {
        warn(std::string("cannot read sound ") + path + ": " + Mix_GetError());
    }
    return loop;
}

void setAmbienceLevel(int level)
{
    // Asked of the mixer, not remembered: a change of the music volume sets the stream too.
    if (Mix_VolumeMusic(-1) != level) {
        Mix_VolumeMusic(level);
    }
}

}  // namespace

Mix_Chunk* loadSoundAtItsSize(const char* path)
{
    if (!audioOpen()) {
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (chunk == nullptr) {
        warn(std::string("cannot read sound ") + path + ": " + Mix_GetError());
        return nullptr;
    }
    // A sound the mixer converts to the device's format (every one of ours: they are mono) is
    // left in the converter's buffer, sized for its worst case: four times the file's samples
    // for a mono sound made stereo, twice what the sound needs. The rest is given back.
    if (chunk->allocated != 0 && chunk->alen > 0) {
        if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) {
            chunk->abuf = static_cast<Uint8*>(fitted);
        }
    }
    return chunk;
}

void playMenuMusic(Audio& audio)
{
    // The stream is the menu's again: a loop it carried starts over once play resumes.
    audio.ambience = Ambience::none;
    audio.ambienceFade = 0;
    audio.framesInPlay = 0;
    if (audio.musicVolume >= 0) {
        Mix_VolumeMusic(audio.musicVolume);
    }
    Mix_PlayMusic(audio.menuMusic, -1);
    audio.streaming = audio.menuMusic;
}

void fadeOutMenuMusic(Audio& audio, int milliseconds)
{
    if (audio.streaming == audio.menuMusic) {
        Mix_FadeOutMusic(milliseconds);
    }
}

int ambienceVolume()
{
    return Mix_VolumeMusic(-1);
}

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
    audio.playSoundsLoaded = true;
    for (int n = 0; n < playSoundCount; ++n) {
        audio.sounds[static_cast<size_t>(n)] = loadSoundAtItsSize(soundFiles[n]);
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
    if (audio.framesInPlay < musicFadeFrames) {
        audio.framesInPlay += 1;
        return;
    }
    // The menu music's fade is counted in the mixer's time, not in frames.
    if (audio.ambience == Ambience::none && audio.streaming == audio.menuMusic && Mix_PlayingMusic() != 0) {
        return;
    }
    const auto index = static_cast<size_t>(wanted) - 1;
    if (wanted != audio.ambience) {
        audio.ambience = wanted;
        audio.ambienceFade = 0;
        Mix_HaltMusic();
        audio.streaming = nullptr;
        if (wanted != Ambience::none) {
            if (!audio.ambienceTried[index]) {
                audio.ambienceTried[index] = true;
                audio.ambienceLoops[index] = openLoop(ambienceFiles[index]);
            }
            if (_Mix_Music* loop = audio.ambienceLoops[index]) {
                Mix_VolumeMusic(0);
                Mix_PlayMusic(loop, -1);
                audio.streaming = loop;
            }
        }
    }
    if (audio.ambience == Ambience::none || audio.streaming == nullptr) {
        return;
    }
    if (audio.ambienceFade < ambienceFadeFrames) {
        audio.ambienceFade += 1;
    }
    setAmbienceLevel(level * audio.ambienceFade / ambienceFadeFrames);
}

void stopAmbience(Audio& audio)
{
    audio.framesInPlay = 0;
    audio.ambience = Ambience::none;
    audio.ambienceFade = 0;
    if (audio.streaming != nullptr && audio.streaming != audio.menuMusic) {
        Mix_HaltMusic();
        audio.streaming = nullptr;
    }
}
