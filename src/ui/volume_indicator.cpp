/*
 * Draws a plate with the music and sound levels, or a muted notice, for a limited number of frames
 * after a change. Loading places the plate first and then the labels, whose positions come from
 * it. After that, noting a change only refills a frame countdown, and each step spends one frame
 * of it and draws.
 */
#include "ui/volume_indicator.h"

#include <SDL.h>

#include "gfx/renderer.h"
#include "settings/settings.h"

namespace {

// One of the three 16 x 16 icons at (x, y).
void drawIcon(const Sprite& icons, int index, int x, int y)
{
    SDL_Rect source{16 * index, 0, 16, 16};
    SDL_Rect target{x, y, 16, 16};
    SDL_RenderCopy(gRenderer, icons.texture, &source, &target);
}

void drawLevel(const VolumeIndicator& indicator, int x, int y, int volume)
{
    // Works on copies, so one track and one fill serve both bars and the indicator stays
    // unchanged.
    Sprite track = indicator.track;
    track.x = x;
    track.y = y;
    track.draw();
    Sprite fill = indicator.fill;
    fill.x = x + 4;
    fill.y = y + 4;
    // Multiplied before dividing, since volume / maxVolume in integers would be 0 below full
    // volume; half volume gives half of the track's width less 4 pixels at each end.
    fill.w = (track.w - 8) * volume / maxVolume;
    fill.draw();
}

}  // namespace

void loadVolumeIndicator(VolumeIndicator& indicator, const Texts& texts)
{
    loadTexture("data/img/ui/volume_plate.png", indicator.plate);
    // Needs the width just loaded: a plate 200 wide starts at 300, centred on x = 400.
    indicator.plate.x = 400 - indicator.plate.w / 2;
    indicator.plate.y = 8;
    loadTexture("data/img/ui/volume_icons.png", indicator.icons);
    loadTexture("data/img/ui/slider_track.png", indicator.track);
    loadTexture("data/img/ui/slider_fill.png", indicator.fill);
    labelVolumeIndicator(indicator, texts);
    indicator.loaded = true;
}

void labelVolumeIndicator(VolumeIndicator& indicator, const Texts& texts)
{
    indicator.music.setText(texts.musicIndicator);
    indicator.sound.setText(texts.soundIndicator);
    indicator.muted.setText(texts.mutedIndicator);
    const int left = indicator.plate.x + 12;
    indicator.music.sprite.x = left + 20;
    indicator.music.sprite.y = indicator.plate.y + 10;
    indicator.sound.sprite.x = left + 20;
    indicator.sound.sprite.y = indicator.plate.y + 34;
    indicator.muted.sprite.x = indicator.plate.x + 40;
    indicator.muted.sprite.y = indicator.plate.y + (indicator.plate.h - indicator.muted.sprite.h) / 2;
}

void noteVolumes(VolumeIndicator& indicator, int musicVolume, int soundVolume, bool muted)
{
    // Equal levels leave the countdown running; a change during it starts the full count again.
    if (musicVolume != indicator.lastMusic || soundVolume != indicator.lastSound || muted != indicator.lastMuted) {
        indicator.framesLeft = indicatorFrames;
        indicator.lastMusic = musicVolume;
        indicator.lastSound = soundVolume;
        indicator.lastMuted = muted;
    }
}

void stepVolumeIndicator(VolumeIndicator& indicator, int musicVolume, int soundVolume, bool muted)
{
    if (indicator.framesLeft <= 0) {
        return;
    }
    // Taken before drawing, so a count of 1 still draws once and 90 gives 90 drawn frames.
    indicator.framesLeft -= 1;
    indicator.plate.draw();
    const int left = indicator.plate.x + 12;
    if (muted) {
        drawIcon(indicator.icons, 2, left, indicator.plate.y + (indicator.plate.h - 16) / 2);
        indicator.muted.draw();
        return;
    }
    drawIcon(indicator.icons, 0, left, indicator.plate.y + 12);
    indicator.music.draw();
    drawLevel(indicator, indicator.plate.x + indicator.plate.w - 12 - indicator.track.w, indicator.plate.y + 14, musicVolume);
    drawIcon(indicator.icons, 1, left, indicator.plate.y + 36);
    indicator.sound.draw();
    drawLevel(indicator, indicator.plate.x + indicator.plate.w - 12 - indicator.track.w, indicator.plate.y + 38, soundVolume);
}
