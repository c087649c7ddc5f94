// Opens the two sound files the way the game does, through SDL_mixer, so a
// file the mixer cannot decode, or one of the wrong length, fails here rather
// than going silently missing in the menu.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No sound card is needed: the dummy driver consumes the output.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
        opened = true;
    }

    void TearDown() override {
        if (opened) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Bytes per second of the device format the mixer converted to.
    static double bytesPerSecond() {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    }

    bool opened = false;
};

TEST_F(MixerTest, MenuMusicIsOggVorbisOfAMinuteToAMinuteAndAHalf) {
    Mix_Music* music = Mix_LoadMUS("data/audio/Sorvaline.ogg");
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    const double seconds = Mix_MusicDuration(music);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 90.0);
    Mix_FreeMusic(music);
}

TEST_F(MixerTest, ButtonClickIsShortAndAudible) {
    ASSERT_EQ(bytesPerSecond(), 44100.0 * 2 * 2);
    Mix_Chunk* chunk = Mix_LoadWAV("data/audio/sfx_button.wav");
    ASSERT_NE(chunk, nullptr) << Mix_GetError();

    const double seconds = chunk->alen / bytesPerSecond();
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 0.150);

    // A click that decodes to silence would pass the length check alone.
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    int peak = 0;
    for (Uint32 i = 0; i < chunk->alen / 2; ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    EXPECT_GT(peak, 3000);
    Mix_FreeChunk(chunk);
}

}  // namespace
