/*
 * Turns the mute, the background setting and the two volumes into levels, with silence as a level
 * of 0 worked out afresh from allSilent, so the player's own volumes stay stored and return when
 * it ends.
 */
#include "play/sound_levels_step.h"

#include <SDL_mixer.h>

#include "play/game.h"

bool allSilent(const Game& game)
{
    return game.state.muted || (game.state.inBackground && game.settings.silentInBackground);
}

void ambienceStep(Game& game)
{
    if (!game.state.playing() && !game.state.gameOver()) {
        return;
    }
    const int level = allSilent(game) ? 0 : game.settings.musicVolume;
    // Runs at level 0 too, so a change of map reaches the ambience while silent.
    stepAmbience(game.audio, ambienceOf(game.world.code.bytes.data()), level);
}

void applySoundLevels(Game& game)
{
    const bool silent = allSilent(game);
    const int music = silent ? 0 : game.settings.musicVolume;
    const int sound = silent ? 0 : game.settings.soundVolume;
    if (music != game.audio.musicVolume) {
        Mix_VolumeMusic(music);
        game.audio.musicVolume = music;
    }
    if (sound != game.audio.soundVolume) {
        if (game.audio.clickSound != nullptr) {
            Mix_VolumeChunk(game.audio.clickSound, sound);
        }
        setPlaySoundVolume(game.audio, sound);
        game.audio.soundVolume = sound;
    }
}
