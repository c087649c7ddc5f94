// What a player hears in play, as SDL's disk audio driver records it: everything the mixer
// plays goes into a file in real time (signed 16-bit, two channels, 44100 frames a second).
// The sounds are found in the recording by their shape, at the volumes the settings give.
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <fstream>

#include "support/game_fixture.h"
#include "support/sound_match.h"
#include "support/test_maps.h"

namespace {

constexpr int rate = 44100;
constexpr int frameBytes = 4;
constexpr int bufferFrames = 2048;


// A Vorbis loop as the mixer decodes it for the open device (stereo, 16 bits): its left
// channel, which a mono loop shares with the right.
std::vector<double> readVorbis(const char* path)
{
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (chunk == nullptr) {
        ADD_FAILURE() << "cannot decode " << path << ": " << Mix_GetError();
        return {};
    }
    std::vector<double> samples = leftOfStereo(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    return samples;
}

std::vector<double> sum(std::vector<double> a, const std::vector<double>& b)
{
    a.resize(std::max(a.size(), b.size()));
    for (size_t i = 0; i < b.size(); ++i) {
        a[i] += b[i];
    }
    return a;
}

class HeardFrames : public GameOnOwnMaps {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        // SDL opens the disk driver's recording on Windows without sharing: no one else can
        // open it while the device plays, and these tests read it as it grows (the Vorbis
        // test reads its recording once the device is closed).
        GTEST_SKIP() << "on Windows the disk audio driver's recording cannot be read while it plays";
#endif
        GameOnOwnMaps::SetUp();
        tree->writeMap("01", bareField(20, 5, 4));  // 4 leads to map 03
        tree->writeMap("02", bareField());
        tree->writeMap("03", bareField());
        recording = tree->root() / "heard.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.string().c_str(), 1);
        // The game leaves audio open at its end, so a game of an earlier test in this process
        // left SDL's audio on the driver it chose then: it must choose again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    void TearDown() override
    {
        GameOnOwnMaps::TearDown();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_DISKAUDIOFILE");
    }

    size_t heardFrames() const
    {
        std::error_code ignored;
        const auto bytes = std::filesystem::file_size(recording, ignored);
        return ignored ? 0 : static_cast<size_t>(bytes) / frameBytes;
    }
    // Waits, in real time, until the recording holds this many frames.
    void hearUntil(size_t frames)
    {
        const Uint64 deadline = SDL_GetTicks64() + 20000;
        while (heardFrames() < frames && SDL_GetTicks64() < deadline) {
            SDL_Delay(20);
        }
        ASSERT_GE(heardFrames(), frames) << "the recording stopped";
    }
    std::vector<double> heardLeft()
    {
        std::ifstream in(recording, std::ios::binary);
        std::vector<double> left;
        Sint16 pair[2];
        while (in.read(reinterpret_cast<char*>(pair), sizeof pair)) {
            left.push_back(pair[0]);
        }
        return left;
    }
    // One frame as a player's display paces it.
    void paced(int count = 1)
    {
        for (int k = 0; k < count; ++k) {
            frame();
            SDL_Delay(16);
        }
    }
    // The sound played from `from` (a count of recorded frames taken just before the frame that
    // played it), at the sound volume.
    SoundMatch heardAfter(size_t from, const std::vector<double>& sound)
    {
        hearUntil(from + sound.size() + 4 * bufferFrames);
        const size_t start = from > 2 * bufferFrames ? from - 2 * bufferFrames : 0;
        return findSound(heardLeft(), sound, start, from + 4 * bufferFrames);
    }
    void inFight()
    {
        startPlaying();
        // Silent music (and with it the ambience): only the sounds of play are heard.
        game->settings.musicVolume = 0;
        game->hero.placeAt(280, 280);
        const Sprite hero = game->hero.rect();
        game->elfA.placeAt(hero.x + hero.w, hero.y);
        frame();
    }

    std::filesystem::path recording;
};

constexpr double soundShare = 50.0 / 128.0;  // the default sound and music volume

}  // namespace

TEST_F(HeardFrames, TheExchangeIsHeardAsTheHerosAndTheElfsBlowsTogether)
{
    inFight();
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    const size_t before = heardFrames();
    frame();
    ASSERT_EQ(game->hero.hitPoints, 9);
    const std::vector<double> hero = readMonoWav("data/audio/sfx_hit_hero.wav");
    const std::vector<double> elf = readMonoWav("data/audio/sfx_hit_elf.wav");
    const SoundMatch both = heardAfter(before, sum(hero, elf));
    EXPECT_GT(both.likeness, 0.97);
    EXPECT_NEAR(both.gain, soundShare, 0.01);
    // Two sounds, not one twice: either alone is a poorer match.
    EXPECT_LT(findSound(heardLeft(), hero, both.at, both.at + 1).likeness, 0.9);
    EXPECT_LT(findSound(heardLeft(), elf, both.at, both.at + 1).likeness, 0.9);
}

TEST_F(HeardFrames, TheFallIsHeardWithItsBlowAndThePortalOnItsOwn)
{
    inFight();
    game->elfA.hitPoints = 1;
    game->elfA.hitTimer = game->elfA.hitInterval - 1;
    size_t before = heardFrames();
    frame();
    ASSERT_FALSE(game->elfA.alive());
    const std::vector<double> fall = sum(sum(readMonoWav("data/audio/sfx_hit_hero.wav"),
                                             readMonoWav("data/audio/sfx_hit_elf.wav")),
                                         readMonoWav("data/audio/sfx_elf_fall.wav"));
    const SoundMatch fell = heardAfter(before, fall);
    EXPECT_GT(fell.likeness, 0.97);
    EXPECT_NEAR(fell.gain, soundShare, 0.01);

    game->hero.placeAt(20 * 32 + 16, 5 * 32 + 16);
    frame();
    keyDown(SDLK_SPACE);
    before = heardFrames();
    frame();
    ASSERT_TRUE(game->world.code.is("03"));
    const SoundMatch portal = heardAfter(before, readMonoWav("data/audio/sfx_portal.wav"));
    EXPECT_GT(portal.likeness, 0.97);
    EXPECT_NEAR(portal.gain, soundShare, 0.01);
}

// The menu music fades out over a second and a half from the first playing frame; only then
// does the map's ambience come in, under the music volume, and M silences it.
// The music stream says when a music ends: on the mixer's own thread when a fade has run its
// course, on the game's when the game halts it.
static std::atomic<bool> musicFadedOut{false};
static SDL_threadID gameThread = 0;

static void noteMusicEnded()
{
    if (SDL_ThreadID() != gameThread) {
        musicFadedOut = true;
    }
}

TEST_F(HeardFrames, TheMapsAmbienceComesInAfterTheMenuMusicAndMMutesIt)
{
    startGame();
    paced(10);
    gameThread = SDL_ThreadID();
    musicFadedOut = false;
    Mix_HookMusicFinished(noteMusicEnded);
    startNewGame();
    size_t ambienceFrom = 0;
    for (int k = 0; k < 400 && ambienceFrom == 0; ++k) {
        const size_t before = heardFrames();
        paced();
        if (game->audio.ambience != Ambience::none) {
            ASSERT_TRUE(musicFadedOut) << "the menu music has faded out";
            ambienceFrom = before;
        }
    }
    Mix_HookMusicFinished(nullptr);
    ASSERT_NE(ambienceFrom, 0u) << "no ambience after the menu music";
    EXPECT_EQ(game->audio.ambience, Ambience::village);
    paced(ambienceFadeFrames);
    EXPECT_EQ(ambienceVolume(), 50);

    // A stretch once the fade-in is over: the village loop from its start, at the music volume.
    const std::vector<double> loop = readVorbis("data/audio/ambience_village.ogg");
    const size_t later = heardFrames();
    hearUntil(later + rate / 4);
    const std::vector<double> heard = heardLeft();
    SoundMatch best;
    const size_t from = ambienceFrom > 2 * bufferFrames ? ambienceFrom - 2 * bufferFrames : 0;
    const size_t length = rate / 10;
    for (size_t start = from; start < ambienceFrom + 4 * bufferFrames; start += 1) {
        // Where the loop would stand at `later` had it started at `start`.
        const size_t offset = later - start;
        if (offset + length > loop.size()) {
            continue;
        }
        const std::vector<double> piece(loop.begin() + static_cast<long>(offset),
                                        loop.begin() + static_cast<long>(offset + length));
        const SoundMatch m = findSound(heard, piece, later, later + 1);
        if (m.likeness > best.likeness) {
            best = m;
        }
    }
    EXPECT_GT(best.likeness, 0.97);
    EXPECT_NEAR(best.gain, soundShare, 0.01);

    keyDown(SDLK_m);
    paced();
    const size_t muted = heardFrames() + 3 * bufferFrames;
    hearUntil(muted + rate / 4);
    const std::vector<double> after = heardLeft();
    double loudest = 0;
    for (size_t i = muted; i < after.size(); ++i) {
        loudest = std::max(loudest, std::abs(after[i]));
    }
    EXPECT_EQ(loudest, 0.0) << "M silences the ambience";
}

TEST_F(HeardFrames, AnotherMapBringsItsOwnLoopAndTheBackgroundSilencesIt)
{
    startPlaying();
    game->audio.framesInPlay = musicFadeFrames;
    Mix_HaltMusic();  // as if the fade had run its course
    frame(ambienceFadeFrames + 1);
    ASSERT_EQ(game->audio.ambience, Ambience::village);
    changeMap(game->world, "03");
    frame();
    EXPECT_EQ(game->audio.ambience, Ambience::ruins);
    EXPECT_LT(ambienceVolume(), 50) << "fading in again";
    frame(ambienceFadeFrames);
    EXPECT_EQ(ambienceVolume(), 50);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    frame();
    EXPECT_EQ(ambienceVolume(), 0);
}
