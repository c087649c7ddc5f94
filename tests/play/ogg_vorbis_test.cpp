// Ogg Vorbis as this platform's SDL2_mixer reads it (Debian's on Linux; on Windows and in the
// page the one built from Debian's source with the decoder the source carries): a sound of the
// game, encoded as Vorbis next to this program by the build, decodes to the sound's own shape
// as a sound, and plays as music into the recording of SDL's disk audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/sound_match.h"

namespace {

constexpr int rate = 44100;

// The build encodes it beside the test program, wherever that was started from.
std::string besideProgram(const char* name)
{
    char* base = SDL_GetBasePath();
    std::string path = base != nullptr ? base : "";
    SDL_free(base);
    return path + name;
}

class OggVorbis : public testing::Test {
protected:
    void SetUp() override
    {
        recording = std::filesystem::temp_directory_path() /
                    ("quendrath-vorbis-" + std::to_string(std::random_device{}()) + ".raw");
        if (const char* driver = SDL_getenv("SDL_AUDIODRIVER")) {
            driverBefore = driver;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.string().c_str(), 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // As the game opens it.
        ASSERT_EQ(Mix_OpenAudio(rate, AUDIO_S16LSB, 2, 2048), 0) << Mix_GetError();
        portal = readMonoWav("data/audio/sfx_portal.wav");
        ASSERT_FALSE(portal.empty());
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (driverBefore.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", driverBefore.c_str(), 1);
        }
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ignored;
        std::filesystem::remove(recording, ignored);
    }
    size_t recordedFrames() const
    {
        std::error_code ignored;
        const auto bytes = std::filesystem::file_size(recording, ignored);
        return ignored ? 0 : static_cast<size_t>(bytes) / 4;
    }

    std::string driverBefore;
    std::filesystem::path recording;
    std::vector<double> portal;
    const std::string ogg = besideProgram("sfx_portal.ogg");
};

}  // namespace

TEST_F(OggVorbis, DecodesAsASoundToTheShapeItWasEncodedFrom)
{
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(ogg.c_str(), "rb"), 1);
    ASSERT_NE(chunk, nullptr) << ogg << ": " << Mix_GetError();
    const std::vector<double> left = leftOfStereo(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    // Vorbis keeps the length to the sample and the shape to what the ear hears.
    EXPECT_NEAR(static_cast<double>(left.size()), static_cast<double>(portal.size()), 64.0);
    const SoundMatch match = findSound(left, portal, 0, 64);
    EXPECT_GT(match.likeness, 0.97);
    EXPECT_LT(match.at, 64u);
}

TEST_F(OggVorbis, PlaysAsMusicIntoTheRecording)
{
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFile(ogg.c_str(), "rb"), 1);
    ASSERT_NE(music, nullptr) << ogg << ": " << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
    ASSERT_EQ(Mix_PlayMusic(music, 0), 0) << Mix_GetError();
    // The disk driver writes in real time; the sound is under a second long.
    const Uint64 deadline = SDL_GetTicks64() + 20000;
    while ((Mix_PlayingMusic() != 0 || recordedFrames() < portal.size() + 4096) && SDL_GetTicks64() < deadline) {
        SDL_Delay(20);
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    // Windows lets no one else open a file SDL is writing: the recording is read once closed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::vector<Uint8> bytes;
    if (std::FILE* file = std::fopen(recording.string().c_str(), "rb")) {
        Uint8 block[4096];
        size_t read = 0;
        while ((read = std::fread(block, 1, sizeof block, file)) > 0) {
            bytes.insert(bytes.end(), block, block + read);
        }
        std::fclose(file);
    }
    const std::vector<double> heard = leftOfStereo(bytes.data(), bytes.size());
    // The device wrote silence from its opening until the music began.
    size_t start = 0;
    while (start < heard.size() && std::abs(heard[start]) < 64) {
        start += 1;
    }
    ASSERT_GE(heard.size(), start + portal.size()) << "the recording stopped or heard nothing";
    const SoundMatch match = findSound(heard, portal, start > 2048 ? start - 2048 : 0, start + 2048);
    EXPECT_GT(match.likeness, 0.97);
}
