#include "play/audio.h"

#include <SDL_mixer.h>

void playClick(Audio& audio)
{
    Mix_PlayChannelTimed(-1, audio.clickSound, 0, -1);
    audio.clicksPlayed += 1;
}
