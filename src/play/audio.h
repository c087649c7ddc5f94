#pragma once
#include <array>

struct _Mix_Music;
struct Mix_Chunk;

// The sounds of play, each under the sound volume.
enum class PlaySound { heroHit, elfHit, elfFall, defeat, portal };
inline constexpr int playSoundCount = 5;

// The ambience of a map: the village edge, the elf wood, the ruins; none elsewhere.
enum class Ambience { none, village, wood, ruins };
inline constexpr int ambienceCount = 3;

// The menu music and the button click, loaded at start-up and kept for the whole run; the
// sounds of play, loaded on the first frame with the panels, and the maps' ambience
// loops, each loaded when it first plays; all kept for the rest of the run.
struct Audio {
    _Mix_Music* menuMusic = nullptr;
    Mix_Chunk* clickSound = nullptr;
    int clicksPlayed = 0;  // how the frame tests hear the click under the dummy audio driver
    int musicVolume = -1;  // the levels last handed to the mixer; -1 before the first frame
    int soundVolume = -1;

    bool playSoundsLoaded = false;
    std::array<Mix_Chunk*, playSoundCount> sounds{};
    std::array<int, playSoundCount> soundsPlayed{};  // as clicksPlayed, for each sound of play
    std::array<Mix_Chunk*, ambienceCount> ambienceLoops{};  // each read the first time it plays
    std::array<bool, ambienceCount> ambienceTried{};

    // The loop on the ambience channel, and how far its fade-in has come.
    Ambience ambience = Ambience::none;
    int ambienceFade = 0;
    int framesInPlay = 0;    // frames since play began, counted up to the menu music's fade
    int ambienceLevel = -1;  // the channel's volume last handed to the mixer
};

// Every button click: the first free channel, once, no time limit.
void playClick(Audio& audio);
// A sound of play: the first free channel, once. Never the ambience's channel.
void playSound(Audio& audio, PlaySound sound);

// The sounds of play, from data/audio/; a file that cannot be read is named on standard error
// and stays silent. (The ambience loops are read by stepAmbience, each when it first plays.)
void loadPlaySounds(Audio& audio, int soundVolume);
// The chunk volume of every sound of play.
void setPlaySoundVolume(Audio& audio, int volume);

// Which loop a map plays.
Ambience ambienceOf(const char* mapCode);

// One frame of the ambience: once the menu music has faded out, the map's loop fades in over
// ambienceFadeFrames at `level` (the music volume, or 0 when all is silent); another map
// changes the loop, which fades in again.
void stepAmbience(Audio& audio, Ambience wanted, int level);
// Play left for the title: the loop stops at once, and the next game waits for the menu
// music's fade again before its map's loop comes in.
void stopAmbience(Audio& audio);

inline constexpr int musicFadeMilliseconds = 1500;
// The ambience waits at least as many frames as the music's fade lasts at 60 frames a second,
// and until the mixer reports the music gone; then it takes a second and a half to come in.
inline constexpr int musicFadeFrames = 90;
inline constexpr int ambienceFadeFrames = 90;
// The mixer channel kept for the ambience loop; the clicks and the sounds of play take the
// others.
inline constexpr int ambienceChannel = 0;
